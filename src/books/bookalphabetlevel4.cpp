#include "books/abc_book.h"
#include "books/letter_pair.h"
#include "books/scenes.h"

namespace pellumire::books {
namespace {

/// Level 4: the child reads alone, and a page counts as soon as it is turned to.
class ReadAlone final : public AbcBook {
public:
    explicit ReadAlone(App& app)
        : AbcBook(app, {.level = 4, .exists = &Tracking::bookalphabetlevel4, .cardHighlight = 0ms}) {}

private:
    void setUpActivity(Group& layer) override {
        addLetterPair(*this, layer, centre() + letterPairPlace, [this] { return letter(); });
    }

    void arrive(Turn) override {
        // The turn saves it.
        levelRecord().page[page()].complete = true;
        pageTimers.after(4000ms, [this] { endLevelOrBook(); });
    }
};

} // namespace

SceneFactory readAlone() {
    return sceneOf<ReadAlone>();
}

} // namespace pellumire::books
