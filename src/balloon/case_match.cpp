/*
 * Runs the balloon game in which a capital must be matched with its small letter. Each turn clears
 * the field, picks a letter and releases its balloon among distractors; a right pop then plays the
 * letter's name and a cheer, whose end starts the next turn. Timers and sound callbacks belong to
 * one scope, so pausing that scope halts the whole chain.
 */
#include "app/cheers.h"
#include "balloon/game.h"
#include "balloon/rules.h"

namespace pellumire::balloon {
namespace {

// With the matching balloon this makes the five of a turn.
constexpr int distractorCount = 4;

/// A capital stands at the top, and one of five balloons carries its small letter.
class MatchTheCase final : public WayOfPlaying {
public:
    explicit MatchTheCase(Game& game)
        : game_(game),
          target_(game.cues().addText("", {.size = 180, .at = {game.centre().x, 125}, .color = palette::steelBlue})) {
        game.log("devicH is " + std::to_string(static_cast<int>(game.mydataG().deviceH)));
        game.log("deviceW is " + std::to_string(static_cast<int>(game.mydataG().deviceW)));
        logLevel();
    }

    void willShow() override {
        logLevel();
        game_.log(game_.scenes().previous());
    }

    void start() override {
        // The balloons gather under the ceiling, just where the capital stands.
        game_.field().keepInSight(target_->position);
        nextTurn();
    }

    void judge(const Pop& pop) override {
        game_.log("balloon " + pop.letter.lower());
        game_.log(std::to_string(pop.place));
        game_.log(std::to_string(pop.letter.index));
        // A wrong pop costs a strike but leaves the turn running, with the other balloons still
        // touchable.
        if (!rules_.accept(pop.letter)) {
            game_.strike(marks_);
            return;
        }
        // Blocks further pops while the name and cheer play, so that one turn can't be judged
        // twice. nextTurn lifts the block.
        game_.field().setTouchable(false);
        counter_.show(rules_.matched());
        // After the last letter the name leads straight to the win, without a cheer or a new turn.
        say(names_[pop.letter], [this] {
            if (rules_.finished()) {
                game_.win();
            } else {
                say(game_.audio().load(shortCheers.any(game_.random())), [this] { nextTurn(); });
            }
        });
    }

    void pause() override {
        game_.audio().pause(channel::song);
        if (distractorTimer_.active()) game_.log("just paused RandBalloon timer");
        // Pausing the channel silences the speech, but the distractor timer and the callbacks wait
        // only because their scope is paused too.
        turn_.pause();
    }

    void resume() override {
        game_.audio().resume(channel::song);
        turn_.resume();
    }

private:
    void logLevel() const { game_.log("Current Level is " + std::to_string(game_.level().number)); }

    void nextTurn() {
        Field& field = game_.field();
        field.removeBalloons();
        field.setTouchable(true);
        // The rules must move on before the capital is set and balloons are released, as both ask
        // for the current letter.
        rules_.nextTurn(game_.random());
        target_->setText(rules_.currentLetterToMatch().upper());
        // Four distractors follow at 5 ms steps, about 20 ms in all, so the balloons don't all
        // appear at the same instant.
        distractorTimer_ = turn_.every(
            5ms, [this] { releaseDistractor(); }, distractorCount);
        field.release(rules_.currentLetterToMatch());
    }

    void releaseDistractor() {
        game_.log("Releasing new balloons");
        game_.log("currentLetterToMatch is" + std::to_string(rules_.currentLetterToMatch().index));
        game_.field().release(rules_.distractor(game_.random()));
    }

    void say(const Sound& sound, std::function<void()> then) {
        // How the sound ended is ignored: the next step runs either way.
        turn_.play(sound, channel::song, [then = std::move(then)](SoundEnd) { then(); });
    }

    Game& game_;
    CaseMatch rules_;
    LetterNames names_{game_.audio()};
    StrikeMarks marks_{game_, game_.cues(), StrikeMarks::Place::middle};
    Counter counter_{game_.cues(), letterCount, true};
    Ref<Text> target_;
    /// Held by a pause, so the end of a sound that comes in that very moment waits for "Play".
    Scope turn_{game_.running()};
    Handle distractorTimer_;
};

} // namespace

std::unique_ptr<WayOfPlaying> caseMatch(Game& game) {
    return std::make_unique<MatchTheCase>(game);
}

} // namespace pellumire::balloon
