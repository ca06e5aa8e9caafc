/*
 * Runs one level from its instructions to its outcome. The constructor builds the field, the way
 * of playing and the dialogs; play then begins from the Start button, or directly from willShow
 * after a lost game. Each touch that pops a balloon comes from the field to pop, which passes it
 * to the way of playing, and that answers through strike, finish, win or lose. Every ending passes
 * through stop, which closes the scope that holds the game's timers before the balloons are
 * removed.
 */
#include "balloon/game.h"

#include "app/cheers.h"
#include "balloon/balloon_parts.h"
#include "balloon/scenes.h"
#include "ui/background.h"
#include "ui/dialog.h"
#include "ui/hide_rule.h"
#include "ui/quit_dialog.h"

namespace pellumire::balloon {
namespace {

std::unique_ptr<WayOfPlaying> wayOfPlaying(Game& game) {
    switch (game.level().mode) {
    case Mode::popAll: return popAll(game);
    case Mode::alphabetOrder: return alphabetOrder(game);
    case Mode::caseMatch: return caseMatch(game);
    case Mode::shownWord:
    case Mode::heardWord: break;
    }
    return spellWord(game);
}

} // namespace

Game::Manner Game::mannerOf(const Level& level) {
    if (level.mode == Mode::caseMatch) {
        return {.comfort = 12,
                .comfortChannel = channel::letterName,
                .stoppedByPop = {channel::effect, channel::letterSound, channel::letterName, channel::song},
                .explainsQuitting = false,
                .reportsStops = true};
    }
    return {.comfort = 2,
            .comfortChannel = channel::song,
            .stoppedByPop = {channel::effect, channel::letterSound, channel::letterName},
            .explainsQuitting = true,
            .reportsStops = false};
}

// The initialisers depend on the order of the members: `manner_` is worked out from `level_`, and
// `wrongSound_` is chosen by `manner_`.
Game::Game(App& app, GameScene scene)
    : AppScene(app), level_(levelToPlay(scene, settings())), popSound_(audio().load(popSoundPath)),
      wrongSound_(audio().load(shortComforts.path(manner_.comfort))) {
    app.setDebugMode();
    addBackground(*this, skyPicture);
    cues_ = view().addGroup({.visible = false});
    field_.emplace(*this, level_, [this](const Pop& popped) { pop(popped); });
    // Comes after the cues and the field, because the way of playing gets at both through this
    // game, and field() may not be called while `field_` is empty.
    way_ = wayOfPlaying(*this);
    backButton_ =
        addBackButton(*this, view(),
                      {.sound = ButtonSound::none, .time = 150ms, .exclusive = false, .onPress = [this] { pause(); }})
            .face;
    backButton_->hide();

    addHowToPlayDialog();
    addGameOverDialog();
    const auto quit = [this] {
        stop();
        scenes().open(menuScene);
    };
    pauseDialog_ = addQuitDialog(
        *this, {.play = {.action = [this] { resume(); }}, .quit = {.sound = ButtonSound::none, .action = quit}});
}

void Game::addHowToPlayDialog() {
    howToPlay_ = addDialog(*this);
    howToPlay_->addText("How to Play", {.size = 75, .at = {0, -175}});
    howToPlay_->addText(level_.instruction, {.size = 40, .at = {0, 20}, .box = {640, 240}, .align = Align::centre});
    const auto begin = [this] {
        howToPlay_->hide();
        start();
        audio().resume(channel::gameMusic);
    };
    addBoxButton(*this, *howToPlay_, {.label = "Start", .at = {0, 150}, .shade = 0.7F},
                 {.onPress = [this] { audio().pause(channel::speech); }, .action = begin});
}

void Game::addGameOverDialog() {
    gameOver_ = addDialog(*this);
    gameOver_->addText("Game Over", {.size = 75, .at = {0, -75}});
    const auto opening = [this](const char* scene) {
        return Press{.time = 0ms, .action = [this, scene] { scenes().open(scene); }};
    };
    // Goes by way of the restart scene, which willShow then recognises as the previous one, so
    // that a new try skips the instructions.
    addBoxButton(*this, *gameOver_, {.label = "Play", .at = {-150, 80}, .shade = 0}, opening(level_.scene.restart));
    addBoxButton(*this, *gameOver_, {.label = "Quit", .at = {150, 80}, .fill = palette::red, .shade = 0},
                 opening(menuScene));
}

void Game::willShow() {
    way_->willShow();
    sfx().playmusic(audio().load("assets/audio/abcsongs/ABCFunk.mp3"));
    if (scenes().previous() == level_.scene.restart) {
        start();
        return;
    }
    howToPlay_->show();
    audio().pause(channel::gameMusic);
    audio().play(audio().load("assets/audio/instructions/finalballoonlevel" + std::string{level_.recording} + ".mp3"),
                 channel::speech);
}

void Game::willHide() {
    mydataG().disableNativeBack = false;
    silenceChannels(*this, {.report = manner_.reportsStops});
}

void Game::start() {
    mydataG().disableNativeBack = true;
    backButton_->show();
    cues_->show();
    field_->start();
    way_->start();
}

void Game::startSpawning(std::function<void()> release) {
    // Belongs to `running_`, so it ends with play, but keeps its own handle because pausing stops
    // this timer and not the whole scope.
    spawnTimer_ = running_.every(level_.spawnPeriod, std::move(release));
}

void Game::pop(const Pop& pop) {
    // Silence comes first: the pop sound uses one of these channels, and so may the letter that
    // judge plays. In the reverse order they would be cut off at once.
    for (const Channel each : manner_.stoppedByPop) stopChannel(*this, each, manner_.reportsStops);
    audio().play(popSound_, channel::effect);
    way_->judge(pop);
}

void Game::strike(StrikeMarks& marks) {
    if (marks.strike()) {
        audio().play(wrongSound_, manner_.comfortChannel);
    } else {
        lose();
    }
}

void Game::pause() {
    playThenExplainQuitting(sfx().menuchange, channel::button);
    field_->pause();
    spawnTimer_.pause();
    way_->pause();
    audio().pause(channel::gameMusic);
    pauseDialog_->show();
    backButton_->hide();
}

void Game::resume() {
    field_->resume();
    spawnTimer_.resume();
    audio().resume(channel::gameMusic);
    backButton_->show();
    way_->resume();
}

void Game::finish() {
    spawnTimer_.cancel();
    field_->setTouchable(false);
    // This delay runs on during a pause. Another timer may win sooner, as the escape check of the
    // first levels can; stop then closes the scope, so the game is not won twice.
    running_.after(1500ms, [this] { win(); });
}

void Game::stop() {
    running_.close();
    cues_->hide();
    field_->removeBalloons();
    silenceChannels(*this, {.report = manner_.reportsStops});
    stopChannel(*this, channel::button, manner_.reportsStops);
}

void Game::win() {
    stop();
    // Changes the settings in memory only, so the save has to follow it.
    recordWin(level_, settings());
    save();
    scenes().open(rewardScene(level_.number));
}

void Game::lose() {
    stop();
    // The last balloon may have flown away in the moment before a pause.
    pendingExclusiveAction.cancel();
    pauseDialog_->hide();
    backButton_->hide();
    gameOver_->show();
    // Has to come after stop, which silences the channels.
    playThenExplainQuitting(audio().load(longComforts.any(random())), channel::song);
}

void Game::playThenExplainQuitting(const Sound& sound, Channel channel) {
    visit().play(sound, channel, [this](SoundEnd end) {
        // A sound that was cut short explains nothing and leaves the flag unset, so a later one
        // can still lead to the explanation.
        if (end != SoundEnd::playedOut || !manner_.explainsQuitting || tracking().instructiongreenred) return;
        audio().play(audio().load("assets/audio/instructions/quitinstructions.mp3"), channel::celebration);
        tracking().instructiongreenred = true;
    });
}

SceneFactory game(GameScene scene) {
    return sceneOf<Game>(scene);
}

} // namespace pellumire::balloon
