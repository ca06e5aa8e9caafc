/*
 * These tests work the parents' settings page as a finger would, through a Player, and compare
 * what the page shows with both the saved record and the live one. settingsWith opens the page on
 * a chosen record, and playedAWhile fills that record with progress a reset has to remove.
 * startReset answers the first question and leaves the finger down on the second, so whoever calls
 * it decides how that touch ends: by lifting, by cancelling or by leaving the page. Many loops
 * build a new Player for each case, so that nothing saved by one case reaches the next.
 */
#include "support/play_parent.h"

#include <gmock/gmock.h>

namespace pellumire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The function may change the record before play starts; passing {} leaves it as a new install has
// it.
PlayerSetup settingsWith(const std::function<void(Settings&)>& progress) {
    return {.scene = "settingsmenu", .progress = progress};
}

// The three switches are set to the opposite of what a new record shows, so a reset that missed
// one would be seen on the page.
void playedAWhile(Settings& settings) {
    settings.musicOn = settings.forceAppOrder = false;
    settings.gamesLocked = settings.trophies[1].status = settings.books[2].levels[1].page[3].complete = true;
    settings.booksLevel = settings.flyingLevel = 3;
    settings.goToTrophies = true;
}

/// Puts a finger on the second "Do it".
void startReset(Player& player) {
    // The first "Do it" is pressed and let go, while the second is only pressed. If the second
    // question is not there, the press lands at the centre of an empty Sight, and the caller's
    // expectations fail instead of an empty optional being read.
    pressButton(player, "Reset All Data");
    pressButton(player, "Do it");
    player.press(player.findText("Do it").value_or(Sight{}).centre());
}

TEST(ParentsSettings, TheSwitchesShowTheStoredRecordAlsoAnOlderOne) {
    // The labels run in the order of the rows: music, app order, game lock. In the last case the
    // three values are emptied, as in a record that lacks them: no music radio is on, but the
    // other two rows still show an answer.
    const std::vector<std::pair<void (*)(Settings&), std::vector<std::string>>> cases{
        {[](Settings&) {}, {"On", "Yes", "No"}},
        {playedAWhile, {"Off", "No", "Yes"}},
        {[](Settings& settings) { std::swap(settings.musicOn, settings.musicGameOnly); }, {"Games Only", "Yes", "No"}},
        {[](Settings& settings) { settings.musicOn = settings.forceAppOrder = settings.gamesLocked = {}; },
         {"No", "Yes"}},
    };
    for (const auto& [progress, expected] : cases) EXPECT_EQ(radiosOn(Player{settingsWith(progress)}), expected);
}

TEST(ParentsSettings, EachSwitchIsSavedAtOnceAndDoneLeadsToTheMenuOfTheMusicMode) {
    Player player{settingsWith({})};
    // "On" comes last because the second loop expects the music row to show it still.
    for (const std::string mode : {"Games Only", "Off", "On"}) {
        chooseRadio(player, "Music:", mode);
        EXPECT_EQ(player.saved().musicOn, mode == "On");
        EXPECT_EQ(player.saved().musicGameOnly, mode == "Games Only");
        pressButton(player, "Done");
        EXPECT_EQ(player.scene(), mode == "On" ? "charmenu" : "charmenuquiet");
        // "Done" has left the page, so it is opened again for the next mode.
        player.app().engine.scenes().open("settingsmenu");
    }
    // The lock starts at "No" and the app order at "Yes", so three answers in turn move each row
    // both ways.
    for (const std::string answer : {"Yes", "No", "Yes"}) {
        chooseRadio(player, "Lock Games:", answer);
        // Each value is read back before the page is left, which shows that saving does not wait
        // for "Done".
        EXPECT_EQ(player.saved().gamesLocked, answer == "Yes");
        chooseRadio(player, "App Order:", answer);
        EXPECT_EQ(player.saved().forceAppOrder, answer == "Yes");
        EXPECT_THAT(radiosOn(player), ElementsAre("On", answer, answer));
    }
}

TEST(ParentsSettings, AppOrderGoesBackToTheFirstLevelThatABookLacks) {
    // The level that the ABC book alone has not finished, and the level that follows from it.
    for (const auto& [lacking, expected] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 4}}) {
        Player player{settingsWith([lacking = lacking](Settings& settings) {
            // The starting level must differ from the expected one, or the move could not be seen.
            // It is 2, except when level 2 is lacking, where it is 3.
            settings.booksLevel = lacking == 2 ? 3 : 2;
            for (BookRecord& book : settings.books) {
                for (BookLevelRecord& level : book.levels) level.complete = true;
            }
            // One unfinished level in one book is enough to hold the order back, though every
            // other book has finished it. With 0 nothing is lacking, and level 4 is expected.
            if (lacking != 0) settings.books[abcBook].levels[lacking].complete = false;
        })};
        // "Yes" is already on in this record, so "No" has to be chosen first for "Yes" to be a
        // change.
        chooseRadio(player, "App Order:", "No");
        EXPECT_NE(player.saved().booksLevel, expected);
        chooseRadio(player, "App Order:", "Yes");
        EXPECT_EQ(player.saved().booksLevel, expected);
    }
}

TEST(ParentsSettings, EachHelpButtonExplainsItsRow) {
    Player player{settingsWith({})};
    std::vector<std::string> spoken;
    // The labels are taken once, before the first tap, and the spoken files are expected in that
    // same order.
    for (const Sight& text : player.texts()) {
        if (text.name != "?") continue;
        player.tap(text.centre());
        player.wait(100ms);
        spoken.push_back(std::filesystem::path{player.playing(channel::speech)}.filename());
    }
    EXPECT_THAT(spoken, ElementsAre("musicinst.mp3", "finalapporder.mp3", "lockgamesinst.mp3"));
    // Leaving the page must also stop the explanation that the last "?" started.
    pressButton(player, "Credits");
    EXPECT_EQ(player.playing(channel::speech), "");
}

TEST(ParentsSettings, EveryCancelChangesNothingAndOnlyLetsGoOpensTheWebsite) {
    Player player{settingsWith(playedAWhile)};
    const Settings before = player.saved();
    // The labels walk through three ways out: Cancel at the first reset question, Cancel at the
    // second, and Cancel at the website question.
    for (const char* label : {"Reset All Data", "Cancel", "Reset All Data", "Do it", "Cancel", "Website", "Cancel"}) {
        pressButton(player, label);
    }
    EXPECT_FALSE(player.seesText("Cancel"));
    // The saved record and the one in memory are checked apart, since a change to the second alone
    // would reach the disk only at a later save.
    EXPECT_EQ(player.saved(), before);
    EXPECT_EQ(player.app().mydataG.settings, before);
    EXPECT_THAT(player.openedUrls(), IsEmpty());

    pressButton(player, "Website");
    // The tap and the press together must open exactly one address, and leave no question on the
    // page.
    player.tapText("Let's Go");
    pressButton(player, "Let's Go");
    EXPECT_THAT(player.openedUrls(), ElementsAre(testing::StartsWith("http")));
    EXPECT_FALSE(player.seesText("Cancel"));
}

TEST(ParentsSettings, ResetGivesAFirstInstallWhenTheFingerLiftsWhereverThatIs) {
    // The reset must not depend on how long the finger rests, so it lifts at once or after two
    // seconds.
    for (const Duration held : {Duration{}, Duration{2s}}) {
        Player player{settingsWith(playedAWhile)};
        App& app = player.app();
        // Tracking is kept apart from the settings, so the reset has to clear it as well;
        // comparing the saved record would not show it.
        app.mydataG.tracking.concinstlevel4 = true;
        app.engine.scenes().preload("bookmenu");
        const Settings before = player.saved();
        startReset(player);
        player.wait(held);
        // Pressing alone saves nothing, however long it lasts.
        EXPECT_EQ(player.saved(), before);

        // The finger lifts in a corner, away from the button, and the reset still happens.
        player.release({10, 10});
        // Everything goes back to its default except goToTrophies, which is true after a reset.
        EXPECT_EQ(player.saved(), Settings{.goToTrophies = true});
        EXPECT_FALSE(app.mydataG.tracking.concinstlevel4);
        EXPECT_FALSE(app.mydataG.tracking.bookmenucreated);
        player.wait(200ms);
        EXPECT_EQ(player.scene(), "charmenu");

        app.engine.scenes().open("settingsmenu");
        EXPECT_THAT(radiosOn(player), ElementsAre("On", "Yes", "No"));
        EXPECT_FALSE(player.seesText("Cancel"));
    }
}

TEST(ParentsSettings, FromEitherMainMenuThroughTheGateAResetLeavesOneMainMenuRunning) {
    for (const char* menu : {"charmenu", "charmenuquiet"}) {
        Player player{{.scene = menu}};
        player.wait(20s);
        player.tapText("Settings");
        player.wait(1s);
        typeOnGate(player, digitsAsked(player));
        // Without the settings page the steps below would press labels that are not there, so the
        // test stops here.
        ASSERT_EQ(player.scene(), "settingsmenu");
        startReset(player);
        player.release({});

        // It plays just as the menu of a new install does.
        Player fresh{{.scene = "charmenu"}};
        // The two players advance in equal steps from the moment of the reset. A second menu still
        // counting seconds would make the numbers part, and the first difference ends the test.
        for (int second = 0; second < 30; ++second) {
            player.wait(1s);
            fresh.wait(1s);
            ASSERT_EQ(player.app().mydataG.settings.recordNumSeconds, fresh.app().mydataG.settings.recordNumSeconds);
        }
        EXPECT_TRUE(player.hears("HarmonicaBeats2.mp3"));
        // Equal positions show that the music began anew with the menu, and did not carry on from
        // before the reset.
        EXPECT_EQ(player.app().engine.audio().position(channel::menuMusic),
                  fresh.app().engine.audio().position(channel::menuMusic));
    }
}

TEST(ParentsSettings, AResetThatIsNotSeenThroughErasesNothingAndLeavesThePageUsable) {
    // Each mishap comes close to the end of a reset and must finish on the settings page, because
    // the loop below presses a button there.
    const std::vector<void (*)(Player&)> mishaps{
        [](Player& player) {
            startReset(player);
            player.wait(200ms);
            // The page goes away while the finger is still down, so the touch never lifts on it.
            player.pressBack();
            player.app().engine.scenes().open("settingsmenu");
        },
        [](Player& player) {
            startReset(player);
            player.wait(200ms);
            player.app().engine.touch(0, TouchPhase::cancelled, {});
        },
        // The finger that answered the first question slides on to the second "Do it".
        [](Player& player) {
            pressButton(player, "Reset All Data");
            player.drag(player.centre() + Vec{-100, 100}, player.centre() + Vec{-100, 180}, 400ms);
            pressButton(player, "Cancel");
        },
        [](Player& player) {
            for (const char* label : {"Reset All Data", "Do it"}) pressButton(player, label);
            player.tapText("Cancel");
            // Whatever this button still does once Cancel has been tapped, it must not erase
            // anything.
            pressButton(player, "Do it");
        },
    };
    for (const auto& mishap : mishaps) {
        Player player{settingsWith(playedAWhile)};
        mishap(player);
        // This value comes from playedAWhile, so it would be gone after a reset.
        EXPECT_EQ(player.saved().flyingLevel, 3);
        pressButton(player, "Credits");
        // Reaching the credits shows that no question or held touch still blocks the page.
        EXPECT_EQ(player.scene(), "creditspage");
    }
}

TEST(ParentsSettings, NoLabelIsClippedOrRunsIntoAnother) {
    for (const Size screen : {narrowScreen, wideScreen}) {
        for (const char* scene : {"settingsmenu", "settingshiddenmenu"}) {
            const Player player{{.scene = scene, .screen = screen}};
            const Rect content = Rect::around(player.centre(), player.app().engine.content().size);
            const auto texts = player.texts();
            for (const Sight& text : texts) {
                const Rect box = text.bounds;
                // Two opposite corners inside the content area mean that the whole upright box is
                // inside.
                EXPECT_TRUE(content.contains({box.left, box.top}) && content.contains({box.right, box.bottom}))
                    << text.name;
                for (const Sight& other : texts) {
                    // A label is told from the others by its address, so two labels with the same
                    // words are still compared.
                    EXPECT_TRUE(&other == &text || !box.overlaps(other.bounds)) << text.name << " on " << other.name;
                }
            }
        }
    }
}

} // namespace
} // namespace pellumire
