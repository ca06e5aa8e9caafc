/*
 * Runs the balloon game in which letters must be popped in alphabetical order. The game's spawning
 * asks the rules for the next letter to release, and each pop comes back through judge, which
 * either strikes or names the letter, lights it and checks for the end.
 */
#include "balloon/game.h"
#include "balloon/rules.h"

namespace pellumire::balloon {
namespace {

/// Each letter that is popped in its turn lights up in a strip at the top. Only the capitals show beforehand.
class InAlphabetOrder final : public WayOfPlaying {
public:
    explicit InAlphabetOrder(Game& game) : game_(game) {
        constexpr int lettersInRow = 13;
        const bool capitals = game.level().capitals;
        for (Letter letter; letter.index <= letterCount; ++letter.index) {
            // Splits the alphabet into two rows of 13. Letter 13 gives row 0, column 12 and x =
            // 442; letter 14 gives row 1, column 0 and x = -446.
            const auto [row, column] = std::div(letter.index - 1, lettersInRow);
            const Vec place{-446 + 74 * static_cast<float>(column), row == 0 ? -255.F : -170.F};
            const TextDef look{.size = capitals ? 90.F : 75.F,
                               .at = game.centre() + place,
                               .color = palette::steelBlue,
                               .alpha = capitals ? faintCue : 0};
            strip_[letter.index] = game.cues().addText(capitals ? letter.upper() : letter.lower(), look);
        }
    }

    void start() override {
        game_.field().startCleanupCheck();
        game_.startSpawning([this] { game_.field().release(rules_.deal(game_.random())); });
    }

    void judge(const Pop& pop) override {
        // A refused letter costs a strike and skips the sound, the strip and the bonus.
        if (!rules_.accept(pop.letter)) {
            game_.strike(marks_);
            return;
        }
        game_.audio().play(names_[pop.letter], channel::letterName);
        strip_[pop.letter.index]->alpha = 1;
        game_.field().rollBonus(pop);
        if (rules_.finished()) game_.finish();
    }

private:
    // Must stay the first member, because the initialisers of names_ and marks_ below already use
    // it.
    Game& game_;
    AlphabetOrder rules_;
    LetterNames names_{game_.audio()};
    StrikeMarks marks_{game_, game_.cues(), StrikeMarks::Place::middle};
    Numbered<Ref<Text>> strip_{letterCount};
};

} // namespace

std::unique_ptr<WayOfPlaying> alphabetOrder(Game& game) {
    return std::make_unique<InAlphabetOrder>(game);
}

} // namespace pellumire::balloon
