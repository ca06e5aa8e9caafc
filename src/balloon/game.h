#pragma once

#include "balloon/cues.h"
#include "balloon/way_of_playing.h"
#include "ui/button.h"

namespace pellumire::balloon {

/// The frame of every level: the dialogs, the pause, the music and the outcome. It plays one game, and is then
/// discarded. Its public part is what a way of playing works with.
class Game final : public AppScene {
public:
    Game(App& app, GameScene scene);

    const Level& level() const { return level_; }
    Field& field() { return *field_; }
    /// Lies behind the balloons, and shows only during play.
    Group& cues() const { return *cues_; }
    /// Ends with play, however that ends. The pause dialog does not hold it.
    Scope& running() { return running_; }

    /// Calls `release` at the level's pace, except while the game is paused.
    void startSpawning(std::function<void()> release);
    /// Answers a wrong pop; the third loses the game.
    void strike(StrikeMarks& marks);
    /// For the winning pop: leaves a moment to enjoy it, and then wins.
    void finish();
    void win();
    void lose();

private:
    /// How the case-match level differs from the others.
    struct Manner {
        int comfort;
        Channel comfortChannel;
        std::vector<Channel> stoppedByPop;
        bool explainsQuitting;
        bool reportsStops;
    };
    static Manner mannerOf(const Level& level);

    void addHowToPlayDialog();
    void addGameOverDialog();

    void willShow() override;
    void willHide() override;
    void start();
    void pop(const Pop& pop);
    void pause();
    void resume();
    void stop();
    /// Plays a sound, and after it tells the child, once in a run, what the green and red buttons do.
    void playThenExplainQuitting(const Sound& sound, Channel channel);

    const Level& level_;
    const Manner manner_ = mannerOf(level_);
    const Sound popSound_;
    const Sound wrongSound_;
    Scope running_{visit()};
    Handle spawnTimer_;
    Ref<Group> cues_;
    std::optional<Field> field_;
    std::unique_ptr<WayOfPlaying> way_;
    /// Without its glow, which fades on after it has gone.
    Ref<Node> backButton_;
    Ref<Group> howToPlay_;
    Ref<Group> gameOver_;
    Ref<Group> pauseDialog_;
};

} // namespace pellumire::balloon
