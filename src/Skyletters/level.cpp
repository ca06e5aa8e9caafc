/*
 * Runs one level from its start dialog to the scene that follows. The constructor stacks the
 * dialogs and the playing field; didShow opens the start dialog, and its button calls start, which
 * sets the field going. After that the field reports back through three callbacks: a win leads to
 * the celebration, a crash to the results once its sound is over, and a loss straight to the
 * results. The run's record is shared with the code outside, and is cleared whenever a level is
 * built.
 */
#include "Skyletters/play_field.h"
#include "Skyletters/scenes.h"
#include "Skyletters/sounds.h"
#include "ui/dialog.h"
#include "ui/hide_rule.h"
#include "ui/quit_dialog.h"

namespace pellumire::skyletters {
namespace {

constexpr Duration winDelay = 1000ms;

/// The scene around one run: its two dialogs, its music, and where it leads. It is built anew for every run.
class Level final : public AppScene {
public:
    // The field's callbacks hold this scene, and they use members that are declared after the
    // field, so it must not call them while it is being built.
    Level(App& app, int number, std::shared_ptr<RunRecord> run)
        : AppScene(app), number_(number), def_(levelDef(number)), run_(std::move(run)),
          field_(*this, def_, *run_,
                 {.won = [this] { win(); }, .crashed = [this] { crash(); }, .lost = [this] { showResults(); }}) {
        app.setDebugMode();
        *run_ = {};
        // The order from here on decides what covers what. Letters that are raised go over the
        // pause dialog but stay under the start dialog, which is added after them; the flyer and
        // then the foremost layer are raised above both.
        addPauseDialog();
        if (def_.lettersOverPauseDialog) field_.letterLayer()->toFront();
        addStartDialog();
        field_.flyer()->toFront();
        field_.layer(Depth::foremost)->toFront();
        addPauseButton();
    }

private:
    void addStartDialog() {
        startDialog_ = addDialog(*this);
        startDialog_->addText("Play", {.size = 90, .at = {0, -150}, .color = palette::lightBlue});
        startDialog_->addText(def_.habitat.instruction,
                              {.size = 60, .at = {0, 50}, .box = {640, 300}, .align = Align::centre});
        for (const IconDef& icon : def_.icons)
            startDialog_->addImage(icon.path, {.size = icon.size, .at = icon.at, .scale = icon.scale});
        addBoxButton(*this, *startDialog_,
                     {.label = "Start", .labelSize = 60, .at = {0, 170}, .border = palette::darkGreen, .shade = 0.7F},
                     {.onPress = [this] { audio().stop(channel::speech); }, .action = [this] { start(); }});
    }

    void addPauseDialog() {
        pauseDialog_ = addQuitDialog(*this, {.titleSize = 120,
                                             .titleAt = {0, -150},
                                             .questionSize = 65,
                                             .questionAt = {110, 0},
                                             .labelSize = 65,
                                             .playAt = {50, 120},
                                             .quitAt = {250, 120},
                                             .playBorder = palette::darkGreen,
                                             .quitBorder = palette::darkRed,
                                             .play = sparingCrash(*this, [this] { resume(); }),
                                             .quit = sparingCrash(*this, [this] { showResults(); })});
    }

    void addPauseButton() {
        // Only the release pauses: a finger that slides off first does not.
        back_ = addBackButton(*this, view(),
                              {.trigger = Trigger::pressThenRelease,
                               .sound = ButtonSound::none,
                               .time = 150ms,
                               .onPress = def_.pauseButtonFlaps ? [this] { field_.flap(); } : std::function<void()>{},
                               .action = [this] {
                                   // The button's own sound is switched off and played here
                                   // instead, so that it is heard only when the game really
                                   // pauses.
                                   playButtonSound(*this);
                                   pause();
                               }});
        // There is nothing to pause until start shows it.
        back_.hide();
    }

    void didShow() override {
        field_.show();
        visit().onTouch([this](const Touch& touch) {
            if (touch.began()) field_.flap();
            return true;
        });
        visit().onSystemEvent([this](SystemEvent event) {
            // While the start dialog is up the run has not begun, and pausing would bring up the
            // second dialog over the first.
            if (startDialog_->visible) return;
            if (event == SystemEvent::suspend) pause();
            // Coming back only writes to the log. The pause dialog stays up until the child
            // chooses to play on or quit.
            if (event == SystemEvent::resume) log("Suspend has ended, resuming game");
        });
        startDialog_->show();
        audio().play(audio().load("Skyletters/assets/audio/help" + std::to_string(number_) + ".mp3"), channel::speech);
    }

    void willHide() override {
        silenceChannels(*this, {.report = def_.reportsChannels});
        // Undoes what start has set, so that the flag does not outlast the run.
        mydataG().disableNativeBack = false;
    }

    void start() {
        sfx().playmusic(audio().load(std::string{"assets/audio/loops/"} + def_.music));
        // Once this dialog is gone, a suspend pauses the run, because the handler in didShow looks
        // at whether it is visible.
        startDialog_->hide();
        mydataG().disableNativeBack = true;
        field_.start();
        back_.show();
    }

    // The field and the music are halted separately, and resume has to restart both.
    void pause() {
        field_.pause();
        audio().pause(channel::gameMusic);
        pauseDialog_->show();
        back_.hide();
    }

    void resume() {
        field_.resume();
        audio().resume(channel::gameMusic);
        back_.show();
    }

    void win() {
        // Winning level 2 records 3; winning the last level records that level again, as there is
        // none after it.
        run_->level = std::min(number_ + 1, flyingLevelCount);
        if (number_ == flyingLevelCount) {
            settings().flyingLevel6 = true;
            save();
        }
        // The celebration is for the level just won, so it goes by number_ and not by the level in
        // the record.
        visit().after(winDelay, [this] { scenes().open(winnerScene(number_)); });
    }

    void crash() {
        // The results wait for the crash sound to end, and how it ended makes no difference.
        visit().play(audio().load(crashSound), channel::button, [this](SoundEnd) { showResults(); });
    }

    void showResults() { scenes().open(resultsScene); }

    int number_;
    // The field is built from the definition and the record, and its flyer keeps a reference to
    // the definition it is given. Both must therefore stay declared before field_, so that they
    // are built first and destroyed last.
    LevelDef def_;
    std::shared_ptr<RunRecord> run_;
    PlayField field_;
    Ref<Group> pauseDialog_;
    Ref<Group> startDialog_;
    Button back_;
};

} // namespace

SceneFactory level(int number, const std::shared_ptr<RunRecord>& run) {
    return sceneOf<Level>(number, run);
}

} // namespace pellumire::skyletters
