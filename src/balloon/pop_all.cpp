/*
 * Releases the letters from a to z once and ends when all are popped or have flown away. Pops
 * count towards the win, while a repeating check watches for the moment when the whole alphabet is
 * past the escape line.
 */
#include "balloon/game.h"

namespace pellumire::balloon {
namespace {

/// The alphabet goes by once, and no balloon may get away.
class PopAll final : public WayOfPlaying {
public:
    explicit PopAll(Game& game) : game_(game) {}

    void start() override {
        game_.running().every(250ms, [this] { checkEscape(); });
        game_.startSpawning([this] {
            if (released_ < letterCount) game_.field().release({++released_});
        });
    }

    void judge(const Pop& pop) override {
        if (game_.level().capitals) {
            game_.audio().play(names_[pop.letter], channel::letterName);
        } else {
            game_.audio().play(game_.sfx().alphasound(pop.letter), channel::letterSound);
        }
        game_.field().rollBonus(pop);
        if (++popped_ == letterCount) game_.finish();
    }

private:
    void checkEscape() {
        const float escapeLine = -(game_.mydataG().deviceH + 50);
        // Popped balloons count too, as their bodies fly on, so the outcome waits for all 26. This
        // relies on the field's cleanup check staying off, since discarded balloons are not
        // counted.
        if (game_.field().countAbove(escapeLine) < letterCount) return;
        if (popped_ == letterCount) {
            game_.win();
        } else {
            game_.lose();
        }
    }

    Game& game_;
    LetterNames names_{game_.audio()};
    int released_ = 0;
    int popped_ = 0;
};

} // namespace

std::unique_ptr<WayOfPlaying> popAll(Game& game) {
    return std::make_unique<PopAll>(game);
}

} // namespace pellumire::balloon
