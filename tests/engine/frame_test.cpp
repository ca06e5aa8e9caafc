/*
 * Checks the order in which a composed frame lists hidden pictures for decoding. With pages 2 and
 * 5 shown, it must be 3, 1, 4: the page after page 2, the page before it, then the one before page
 * 5.
 */
#include "engine/frame.h"
#include "support/stage.h"

namespace pellumire {
namespace {

TEST_F(Stage, AmongHiddenPicturesTheNextToAShownOneAreToBeDecodedFirst) {
    const auto pages = view().addGroup();
    for (int page = 1; page <= 5; ++page) {
        pages->addImage("assets/images/Abook/page" + std::to_string(page) + ".png",
                        {.size = {100, 100}, .visible = page == 2 || page == 5});
    }
    std::vector<std::string> ahead;
    for (const DrawnPicture& picture : engine().compose().upcoming) ahead.push_back(picture.file->path);
    EXPECT_THAT(ahead, testing::ElementsAre("assets/images/Abook/page3.png", "assets/images/Abook/page1.png",
                                            "assets/images/Abook/page4.png"));
}

} // namespace
} // namespace pellumire
