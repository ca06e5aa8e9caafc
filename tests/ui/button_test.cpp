/*
 * Puts buttons on a bare scene, touches them and checks when they act, when they sound and when
 * they keep still. Actions leave notes in the stage's list of events, whose order the tests
 * compare. The cases cover the four triggers, the lock that a pending exclusive action puts on
 * other buttons, leaving the scene in mid press, and which of two things lying over each other
 * gets the touch.
 */
#include "support/stage.h"
#include "ui/button.h"
#include "ui/dialog.h"

namespace pellumire {
namespace {

using testing::ElementsAre;

constexpr Vec left{200, 300};
constexpr Vec right{700, 300};

class Buttons : public Stage {
protected:
    void add(Vec at, Press press) { addBoxButton(scene(), view(), {.at = at}, std::move(press)); }
};

TEST_F(Buttons, EachTriggerActsAtItsOwnMoment) {
    struct Case {
        Trigger trigger;
        /// Of a touch that lasts 500 ms.
        Duration sounds;
        // Counted from the start of the touch, like the sound. A release at 500 ms acts at 600
        // because the default time of 100 ms follows it, while pressThenRelease acts on the
        // release itself.
        Duration acts;
    };
    for (const auto& [trigger, sounds, acts] :
         {Case{Trigger::press, 0ms, 100ms}, Case{Trigger::release, 500ms, 600ms},
          Case{Trigger::pressThenRelease, 0ms, 500ms}, Case{Trigger::tap, 500ms, 600ms}}) {
        // The last round's button refers to that round's local variables and lies in the same
        // place, so it must go before a new one is touched.
        view().removeChildren();
        const Duration start = player.now();
        std::vector<Duration> acted;
        add(left, {.trigger = trigger, .action = [&] { acted.push_back(player.now() - start); }});
        player.press(left);
        player.wait(500ms);
        player.release(left);
        player.wait(500ms);
        EXPECT_THAT(acted, ElementsAre(acts));
        EXPECT_EQ(player.heard().back().time - start, sounds);
    }
    // One sound for each of the four touches, so no trigger sounds on both press and release.
    EXPECT_EQ(player.timesHeard(scene().sfx().menuchange.file->path), 4);
}

TEST_F(Buttons, WhileAnExclusiveActionIsPendingOnlyOrdinaryButtonsAnswer) {
    add(left, {.time = 200ms, .action = note("left")});
    add(right, {.action = note("right")});
    add(player.centre(), {.time = 200ms, .exclusive = false, .action = note("ordinary")});
    // The first tap holds the lock for 200 ms. The second on the same button and the one on the
    // right are lost, while the ordinary button answers both of its taps.
    for (const Vec place : {left, left, right, player.centre(), player.centre()}) player.tap(place);
    player.wait(1s);
    EXPECT_THAT(takeEvents(), ElementsAre("left", "ordinary", "ordinary"));

    // The lock ends with the action that held it, so the right button works again.
    player.tap(right);
    player.wait(1s);
    EXPECT_THAT(events, ElementsAre("right"));
}

TEST_F(Buttons, LeavingInMidPressDropsTheActionAndPutsTheHighlightAway) {
    const Button back = addBackButton(scene(), view(), {.action = note("back")});
    player.tap(back.group->position);
    EXPECT_TRUE(player.seesPicture("backbuttonglow.png"));
    scenes().open("b");
    // Twice the 100 ms that the action needs, spent in the other scene, where it must not go off.
    player.wait(200ms);
    scenes().open("a");
    EXPECT_FALSE(player.seesPicture("backbuttonglow.png"));
    player.wait(200ms);
    // Looks only for the one note, since the list may hold others besides it.
    EXPECT_THAT(takeEvents(), testing::Not(testing::Contains("back")));

    player.press(back.group->position);
    // The highlight must be back in full white, not left part of the way through a change. Black
    // stands in if it is not there at all, so the check fails then too.
    EXPECT_EQ(player.findPicture("backbuttonglow.png").value_or(Sight{.color = black}).color, white);
    player.wait(100ms);
    EXPECT_THAT(events, ElementsAre("back"));
}

TEST_F(Buttons, OneThatIsNotEnabledLetsTheTouchThrough) {
    add(left, {.action = note("behind")});
    // Added second at the same place, so it is asked first; as it declines, the touch goes on to
    // the one behind.
    add(left, {.enabled = [] { return false; }, .action = note("front")});
    player.tap(left);
    player.wait(200ms);
    EXPECT_THAT(events, ElementsAre("behind"));
}

TEST_F(Buttons, AnOpenDialogKeepsEveryTouchFromTheSceneAndAClosedOneNone) {
    // Left of the content's own edge, where only a wide screen has room. The dialog must cover
    // this strip as well.
    const Vec margin{-100, 20};
    add(left, {.trigger = Trigger::tap, .action = note("under the panel")});
    add(margin, {.action = note("in the margin")});
    const auto dialog = addDialog(scene());
    addBoxButton(scene(), *dialog, {.label = "Play"}, {.action = note("play")});
    const auto tapAll = [&] {
        // The same three taps serve both states: with the dialog open only its own button answers,
        // and once it is closed only the two of the scene do.
        for (const Vec place : {left, margin, player.centre()}) {
            player.tap(place);
            player.wait(200ms);
        }
        return takeEvents();
    };

    dialog->show();
    EXPECT_THAT(tapAll(), ElementsAre("play"));
    dialog->hide();
    EXPECT_THAT(tapAll(), ElementsAre("under the panel", "in the margin"));
}

} // namespace
} // namespace pellumire
