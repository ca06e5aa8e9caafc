/*
 * Runs one level of the card game from its deal to its reward. Showing the scene builds a
 * CardTable, which calls endLevel() when all pairs are found. A level completed for the first time
 * spins and opens a lock and then goes to the menu; otherwise the winner dialog offers the choice.
 * Hiding the scene drops the table and hides what the ending showed, so the next showing starts
 * afresh.
 */
#include "app/cheers.h"
#include "memory/card_table.h"
#include "memory/scenes.h"
#include "ui/background.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/hide_rule.h"

#include <utility>

namespace pellumire::memory {
namespace {

constexpr Size lockSize{200, 200};

/// The card game. Every showing deals the chosen level anew.
class Game final : public AppScene {
public:
    explicit Game(App& app) : AppScene(app) {
        app.setDebugMode();
        addBackground(*this, "assets/images/bgbrown2.jpg");
        back_ = addBackButton(*this, view(), {.action = [this] { scenes().open("gameconcmenu"); }});
        tableLayer_ = view().addGroup();
        lock_ = view().addImage("assets/images/lock.png", {.size = lockSize, .at = centre(), .visible = false});
        // One run takes 3 loops of 500 ms, 1500 ms in all. openLock() waits longer than that.
        openingLock_ = view().addSprite({"assets/images/lockanim.png", lockSize},
                                        {{.name = "run", .count = 4, .time = 500ms, .loops = 3}},
                                        {.at = centre(), .scale = 2, .visible = false});

        winnerDialog_ = addDialog(*this);
        winnerDialog_->addText("Winner!", {.size = 120, .at = {0, -125}, .color = {0.7F, 0.8F, 1}});
        addChoice({.label = "Re-Play", .at = {-150, 80}, .fill = palette::brightGreen, .border = palette::darkGreen},
                  "gameconc");
        addChoice({.label = "Quit", .at = {150, 80}, .fill = palette::red, .border = palette::darkRed}, "gameconcmenu");
    }

private:
    // Takes the button by value, so the look that both choices share is set on a copy.
    void addChoice(BoxButtonDef button, const std::string& opens) {
        button.shade = 0.7F;
        button.feedback = Feedback::glow;
        addBoxButton(*this, *winnerDialog_, button, {.action = [this, opens] { scenes().open(opens); }});
    }

    const Level& level() const { return levelNumbered(settings().concgamecurrentLevel); }

    void willShow() override {
        // Looks up the level at each showing, as the chosen number may have changed since the
        // last.
        table_.emplace(*this, *tableLayer_, level(), [this] { endLevel(); });
    }

    void didShow() override {
        const Series& series = level().series;
        // The order of the test matters: only a level that opens its series marks the instruction
        // as played. The exchange gives the old mark, so the instruction is heard once and the
        // shuffling after that.
        const bool instruct = level().opensSeries && !std::exchange(tracking().*series.instructionPlayed, true);
        audio().play(audio().load(instruct ? series.instruction : "assets/audio/soundefx/cardshuffling.mp3"),
                     channel::celebration);
        // Brings back the button that endLevel() hid.
        back_.show();
    }

    void willHide() override {
        silenceChannels(*this);
        table_.reset();
        winnerDialog_->hide();
        lock_->hide();
        openingLock_->hide();
    }

    void endLevel() {
        const int number = settings().concgamecurrentLevel;
        // Marks the level complete and learns in the same step whether it already was; setting the
        // mark first would lose that.
        const bool isFirstTime = std::exchange(settings().concgamelevelsComplete[number], true) == false;
        save();
        back_.hide();
        // The last level has no next one to unlock, so even its first completion leads to the
        // dialog.
        if (isFirstTime && number < memoryLevelCount) {
            spinLock();
        } else {
            winnerDialog_->show();
            audio().play(audio().load(longCheers.any(random())), channel::celebration);
        }
    }

    void spinLock() {
        // The last spin left the lock at scale 2 and turned, so both are put back before it shows.
        lock_->setScale(0.25F);
        lock_->rotation = 0;
        lock_->show();
        audio().play(audio().load("assets/audio/soundefx/locksound2.mp3"), channel::effect);
        // The two animations run side by side. The lock reaches full size after 1000 ms and turns
        // on until 2500 ms, so the follow-up hangs on the longer one.
        visit().animate(lock_, {.time = 2500ms, .rotation = 1440, .then = [this] { openLock(); }});
        visit().animate(lock_, {.time = 1000ms, .scale = 2});
    }

    void openLock() {
        lock_->hide();
        // Takes the lock's place at the same centre, size and scale of 2, so the swap does not
        // jump.
        openingLock_->show();
        openingLock_->play("run");
        // The run ends after 1500 ms, which leaves the last frame standing for about 800 ms before
        // the menu opens.
        visit().after(2300ms, [this] {
            audio().play(sfx().menuchange, channel::button);
            scenes().open("gameconcmenu");
        });
    }

    Button back_;
    Ref<Group> tableLayer_;
    Ref<Image> lock_;
    Ref<Sprite> openingLock_;
    Ref<Group> winnerDialog_;
    std::optional<CardTable> table_;
};

} // namespace

SceneFactory game() {
    return sceneOf<Game>();
}

} // namespace pellumire::memory
