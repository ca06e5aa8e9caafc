/*
 * Runs the matching game on a full keyboard, with a LetterPass deciding which letters are left and
 * which page comes next. A right drop bounces the tile, then matched records and crosses off the
 * letter, and two chained recordings lead to the next page. The pass outlives a visit and is
 * rebuilt on show only if the stored record has changed since the last hide.
 */
#include "books/abc_book.h"
#include "books/letter_pass.h"
#include "books/scenes.h"
#include "ui/letter_keyboard.h"

namespace pellumire::books {
namespace {

// From the centre of the content area.
constexpr Vec target{0, 250};
constexpr Rect dropZone{-55, 185, 65, 320};

/// Level 3: the animals come at random, and the child finds each one's letter among all 26.
class LetterMatchHard final : public AbcBook {
public:
    explicit LetterMatchHard(App& app)
        : AbcBook(app, {.level = 3,
                        .exists = &Tracking::lettermatchhardcreated,
                        .pictureAt = {0, 60},
                        .pictureScale = 0.55F,
                        .foxAt = {0, 55},
                        .foxScale = 0.65F,
                        .pictureArea = HitAreaDef{.size = {400, 300}, .at = {0, 50}},
                        .pictureSpeaksOn = TouchPhase::ended,
                        .inOrder = false}) {
        // The number ends and " of 26" begins at this point, so going from 9 to 10 widens the
        // counter to the left and moves nothing else.
        const Vec joint = corner() + Vec{25, -90};
        counter_ = pageLayer().addText("", {.size = 65, .at = joint, .color = palette::olive, .anchor = {1, 0.5F}});
        pageLayer().addText(" of 26", {.size = 65, .at = joint, .color = palette::olive, .anchor = {0, 0.5F}});
    }

private:
    // On the first visit recordAtHide_ is empty and equals no record, so the pass is always built
    // from storage then.
    void didShow() override {
        // A reset or the test menu may have changed the stored progress since the last visit.
        const bool resumes = recordAtHide_ == levelRecord();
        if (!resumes) pass_ = LetterPass{levelRecord()};
        // The letter shown when the child left comes back, even if it was matched then.
        showPage(resumes ? page() : pass_.draw(random()).index);
        sayAnimalAfter(500ms, channel::letterName);
    }

    void didHide() override { recordAtHide_ = levelRecord(); }

    int pageAfter(Direction) override { return pass_.draw(random(), letter()).index; }
    // With one letter left, the draw can no longer avoid the page on show, so no arrow is offered.
    bool offersArrow(Direction) const override { return settings().showBookArrows == true && pass_.lettersLeft() >= 2; }
    // Counts the letters crossed off: with 3 left it shows 23.
    void refreshControls() override { counter_->setText(std::to_string(letterCount - pass_.lettersLeft())); }
    void arrive(Turn) override { sayAnimalAfter(500ms, channel::letterSound); }

    void setUpActivity(Group& layer) override {
        addLetterKeyboard(*this, layer, bookTransition,
                          {.onDrop = [this](LooseLetter& tile, Vec finger) { drop(tile, finger); }});
        addTargetBox(layer, {100, 110}, centre() + target);
    }

    void drop(LooseLetter& tile, Vec finger) {
        if (!dropZone.contains(finger - centre())) return;
        if (tile.letter() != letter()) {
            tile.slideTo(tile.pickUpSpot());
            audio().play(buzz_, channel::celebration);
            return;
        }
        tile.settleAt(centre() + target);
        playMatchSound();
        bounce(bookTransition, tile.node(),
               {.delay = 100ms, .atPeak = [this] { sayLetterSound(); }, .atRest = [this] { matched(); }});
    }

    // Recording must be checked before the pass is replaced, since a fresh pass does not record.
    // At the last match the letters left go from 1 to 0, and the new pass holds all 26 again, so
    // the page turn that follows has something to draw from and the counter returns to 0.
    void matched() {
        if (pass_.isRecording()) completePage();
        pageTimers.after(750ms, [this] { sayAnimalAndLetter(); });
        pass_.cross(letter());
        if (pass_.lettersLeft() == 0) {
            finishLevel();
            pass_ = {};
        }
        refreshBar();
    }

    // Neither completion looks at how its sound ended, so a stopped recording leads on just as one
    // that played out.
    void sayAnimalAndLetter() {
        pageTimers.play(animalSound(), channel::letterName, [this](SoundEnd) {
            pageTimers.play(sfx().alphaname(letter()), channel::letterName, [this](SoundEnd) { turnPageForward(); });
        });
    }

    LetterPass pass_;
    std::optional<BookLevelRecord> recordAtHide_;
    Ref<Text> counter_;
    Sound buzz_ = audio().load("assets/audio/soundefx/can2-18.mp3");
};

} // namespace

SceneFactory keyboardMatch() {
    return sceneOf<LetterMatchHard>();
}

} // namespace pellumire::books
