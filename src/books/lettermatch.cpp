/*
 * Builds a page with a hidden copy of the animal's letter, a box around it and three loose
 * letters, and judges each letter where it is dropped. The two wrong letters go to refuse, the
 * right one to match. A match completes the page, bounces the letter that was hidden until then,
 * and moves on once the bounce is at rest.
 */
#include "books/abc_book.h"
#include "books/scenes.h"
#include "ui/loose_letter.h"

namespace pellumire::books {
namespace {

// From the centre of the content area.
constexpr Vec target{0, 150};
// Compared with the finger's offset from the centre, not with the tile's place. The two zones
// differ: at {-10, 90} the right letter matches, while a wrong one is not refused.
constexpr Rect matchZone{-60, 85, 60, 210};
constexpr Rect refusalZone{-60, 100, 60, 220};

/// Level 2: of three letters, the child drags the animal's into the box.
class LetterMatch final : public AbcBook {
public:
    explicit LetterMatch(App& app)
        : AbcBook(app, {.level = 2,
                        .exists = &Tracking::lettermatchcreated,
                        .pictureAt = {0, -100},
                        .pictureScale = 0.75F,
                        .foxAt = {0, -120},
                        .foxScale = 0.9F,
                        .pictureArea = HitAreaDef{.size = {400, 300}, .at = {0, -100}},
                        .alwaysSwipes = true}) {}

private:
    void setUpActivity(Group& layer) override {
        targetLetter_ =
            layer.addText(letter().lower(), {.size = 120, .at = centre() + target, .color = black, .visible = false});
        addTargetBox(layer, {100, 100}, centre() + target);

        // The page's own letter is taken out first, so that neither wrong choice can be a second
        // right answer.
        std::vector<Letter> others = alphabet();
        std::erase(others, letter());
        const auto spots = letterSpots(*this, 3);
        const auto add = [&](Letter choice, Vec spot, std::function<void(LooseLetter&, Vec)> onDrop) {
            LooseLetter::add(*this, layer, bookTransition,
                             {.letter = choice,
                              .text = choice.lower(),
                              .color = palette::olive,
                              .at = spot,
                              .onDrop = std::move(onDrop)});
        };
        add(random().take(others), spots[0],
            [this](LooseLetter& wrong, Vec finger) { refuse(wrong, finger, channel::celebration); });
        add(random().take(others), spots[1],
            [this](LooseLetter& wrong, Vec finger) { refuse(wrong, finger, channel::effect); });
        add(letter(), spots[2], [this](LooseLetter& right, Vec finger) { match(right, finger); });
    }

    void arrive(Turn turn) override {
        sayAnimalAfter(500ms,
                       turn.direction == Direction::back && !turn.byArrow ? channel::letterName : channel::letterSound);
    }

    // Outside the zone this does nothing: no slide and no buzz.
    void refuse(LooseLetter& wrong, Vec finger, Channel channel) {
        if (!refusalZone.contains(finger - centre())) return;
        wrong.slideTo(wrong.home());
        audio().play(buzz_, channel);
    }

    // The dragged tile is swapped for the letter already waiting in the box, so the result is
    // centred wherever in the zone the finger let go. The page is completed before the bounce
    // starts, and so does not depend on the animation reaching its end.
    void match(LooseLetter& right, Vec finger) {
        if (!matchZone.contains(finger - centre())) return;
        right.node()->remove();
        targetLetter_->show();
        playMatchSound();
        completePage();
        const auto endTest = [this] {
            sayAnimalAfter(1000ms, channel::speech);
            moveOn();
        };
        bounce(bookTransition, targetLetter_,
               {.delay = 100ms, .atPeak = [this] { sayLetterSound(); }, .atRest = endTest});
    }

    Sound buzz_ = audio().load("assets/audio/soundefx/can2-18.mp3");
    Ref<Text> targetLetter_;
};

} // namespace

SceneFactory letterMatch() {
    return sceneOf<LetterMatch>();
}

} // namespace pellumire::books
