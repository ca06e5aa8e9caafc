/*
 * Checks how text is broken into lines and when two composed frames count as equal. Both tests
 * work on the output of compose, so they see what would be drawn and not how the nodes store it.
 */
#include "engine/frame.h"
#include "support/stage.h"

namespace pellumire {
namespace {

class Texts : public Stage {
protected:
    std::vector<std::string> linesOf(const std::string& text, const TextDef& def) {
        view().addText(text, def);
        // The text just added is drawn last, so it is the last item. std::get throws if that item
        // is not a text.
        const Frame frame = engine().compose();
        std::vector<std::string> lines;
        for (const auto& line : std::get<DrawnText>(frame.items.back()).layout->lines) lines.push_back(line.text);
        return lines;
    }
};

TEST_F(Texts, BreakAtBlanksWithinTheirBoxAndHideTheBacktick) {
    using testing::ElementsAre;
    // One unit wider than the first phrase, so that it just fits. The long word is wider than the
    // box and must stay whole on its own line.
    const float width = view().addText("Are you sure?", {})->size().width + 1;
    EXPECT_THAT(linesOf("Are you sure?  This  will\nerase antidisestablishment", {.box = {width, 0}}),
                ElementsAre("Are you sure?", "This  will", "erase", "antidisestablishment"));
    EXPECT_THAT(linesOf("`a b", {}), ElementsAre("\u2009a b"));
}

TEST_F(Texts, AFrameDiffersOnlyWhenSomethingVisibleHasChanged) {
    const auto label = view().addText("1", {});
    const auto hidden = view().addImage("assets/images/lock.png", {.size = {200, 200}, .visible = false});
    const Frame before = engine().compose();
    label->setText("1");
    hidden->position = {50, 50};
    EXPECT_TRUE(engine().compose() == before);
    label->setText("2");
    EXPECT_FALSE(engine().compose() == before);
}

} // namespace
} // namespace pellumire
