/*
 * Checks the scenes around the flying levels: the title, the results, the celebrations, the bonus
 * card and the standalone game. Most tests start a simulated player straight in the scene they
 * need, with saved progress set beforehand, then compare the pictures, sounds, scene names and
 * saved totals. Where a finished run is needed, gatherOneTreat plays a short one, so the totals
 * are known to grow by one treat.
 */
#include "Skyletters/config.h"
#include "Skyletters/flying.h"
#include "Skyletters/main.h"
#include "Skyletters/score.h"
#include "platform/folders.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"

#include <algorithm>

namespace pellumire::skyletters {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

/// Level 1 without a tap, until the bug has run through one flower.
void gatherOneTreat(Player& player) {
    // Quitting right after the first treat's sound keeps the run at one treat, and a run that is
    // quit still counts towards the totals.
    startFlyingLevel(player, 1);
    ASSERT_TRUE(player.waitUntil([&] { return player.hears("CompVostrel_01-402nr.mp3"); }));
    player.tapPicture("backbutton.png");
    player.tapText("Quit");
    ASSERT_TRUE(player.waitForScene(resultsScene));
}

PlayerSetup withTreats(int treats) {
    return {.scene = titleScene, .progress = [treats](Settings& settings) { settings.flyingBonus = treats; }};
}

TEST(FlyingTitle, OpensOnlyUnlockedLevelsAndOnlyOneAtATime) {
    Player player{{.scene = titleScene, .progress = [](Settings& settings) { settings.flyingLevel = 3; }}};
    EXPECT_EQ(player.timesLogged("flyingLevel is 3"), 1);
    player.tapPicture("level4_btn.png");
    player.wait(1s);
    EXPECT_EQ(player.scene(), titleScene);
    player.tapPicture("level3_btn.png");
    // The second button is pressed while level 3 is on its way, and must not change where the
    // player goes.
    player.press(player.findPicture("level1_btn.png")->centre());
    player.wait(1s);
    EXPECT_EQ(player.scene(), levelScene(3));
}

TEST(FlyingMenus, GoBackToTheGamesMenuBeforeTheGlowHasFaded) {
    for (const char* menu : {titleScene, resultsScene}) {
        Player player{{.scene = menu}};
        player.press(player.findPicture("backbutton.png").value().centre());
        // The press alone starts this, without a release. The glow is half gone after 75 ms, and
        // the menu must open by 110 ms, before a steady fade would reach its end at about 150.
        player.wait(75ms);
        EXPECT_NEAR(player.findPicture("backbuttonglow.png").value().color.alpha, 0.5, 0.1);
        EXPECT_TRUE(player.waitForScene("alphabetmenu", 35ms));
    }
}

TEST(FlyingTitle, GivesARecordWithoutItsNumbersAFreshStart) {
    Player player{{.scene = titleScene, .storedFile = R"({"musicOn": true})"}};
    player.takeWarnings();
    gatherOneTreat(player);
    // The missing total counts as 0, so one treat makes 1, and the missing level becomes 1.
    EXPECT_EQ(player.saved().flyingBonus, 1);
    EXPECT_EQ(player.saved().flyingLevel, 1);
}

TEST(FlyingResults, AddARunOnceHoweverOftenTheyAreShown) {
    Player player{withTreats(40)};
    gatherOneTreat(player);
    const Vec shortcut = player.centre() + Vec{-225, 200};
    // The same tap does nothing now and opens a celebration once the testers' flag is set below.
    player.tap(shortcut);
    EXPECT_EQ(player.scene(), resultsScene) << "the shortcuts are for testers only";
    const Settings before = player.saved();

    player.app().mydataG.tracking.wemblepushed = true;
    player.app().engine.scenes().open(resultsScene);
    player.tap(shortcut);
    ASSERT_EQ(player.scene(), winnerScene(2));
    // Going back from the celebration shows the results again, this time with the winner's speech.
    player.pressBack();
    EXPECT_THAT(heardOn(player, channel::speech, "winner/long"), SizeIs(1));
    // The total is not shown at once but appears within the next two seconds.
    EXPECT_FALSE(player.seesText("41"));
    player.wait(2s);
    EXPECT_TRUE(player.seesText("41"));
    // The 40 treats became 41 after the run, and showing the results twice more has added nothing.
    EXPECT_EQ(player.saved(), before);

    gatherOneTreat(player);
    EXPECT_EQ(player.saved().flyingBonus, 42);
}

TEST(FlyingResults, StopTheTotalsAtTheHighestThatCanBeStored) {
    Settings settings;
    // Both totals have room for one more, while the run brings 9 treats and 26 letters, so both
    // must stop at the limit.
    settings.flyingBonus = settings.flyingScore = highestTotal - 1;
    settings.flyingLevel = 5;
    RunRecord run{.score = 26, .treats = 9, .level = 3};
    addToTotals(run, settings);
    EXPECT_EQ(settings.flyingBonus, highestTotal);
    EXPECT_EQ(settings.flyingScore, highestTotal);
    // A run on level 3 does not take back a level that was already reached.
    EXPECT_EQ(settings.flyingLevel, 5);
}

TEST(FlyingResults, GiveTheTreatTrophyAtThreeHundredInPlaceOfTheJingle) {
    // One treat makes the difference: 298 and 1 give no trophy, 299 and 1 give it.
    for (const int total : {299, 300}) {
        Player player{withTreats(total - 1)};
        gatherOneTreat(player);
        player.wait(100ms);
        const bool due = total == 300;
        EXPECT_EQ(player.saved().trophies[12].status, due);
        EXPECT_EQ(player.overlay(), due ? "trophywinner" : "");
        EXPECT_EQ(player.hears("clap.mp3"), due);
        EXPECT_EQ(player.timesLogged("No new trophies"), due ? 0 : 1);
        // While the trophy is up, the level buttons and the results' speech are held back.
        EXPECT_EQ(player.seesPicture("level1_btn.png"), !due);
        EXPECT_THAT(heardOn(player, channel::speech, "loser/long"), SizeIs(due ? 0 : 1));
    }
}

TEST(FlyingResults, GiveTwoTrophiesOneAfterTheOther) {
    Player player{{.scene = resultsScene, .progress = [](Settings& settings) {
                       // Both trophies are due before the results open, so no run is needed. Each
                       // Done must make way for the next, and the buttons come after the last.
                       settings.flyingLevel6 = true;
                       settings.flyingBonus = 300;
                   }}};
    for (const char* trophy : {"trophy11.png", "trophy12.png"}) {
        player.wait(1s);
        EXPECT_TRUE(player.seesPicture(trophy));
        player.tapText("Done");
    }
    player.wait(1s);
    EXPECT_EQ(player.overlay(), "");
    EXPECT_TRUE(player.seesPicture("level1_btn.png"));
    EXPECT_TRUE(player.seesPicture("backbutton.png"));
}

TEST(FlyingCelebration, EndsByItselfWhenTheBalloonIsLeftAlone) {
    for (int level = 1; level <= flyingLevelCount; ++level) {
        Player player{{.scene = winnerScene(level)}};
        EXPECT_TRUE(player.hears("clap.mp3"));
        player.wait(6500ms);
        EXPECT_FALSE(player.seesText("Winner"));
        // Together with the 6.5 seconds already waited, the scene lasts 7 seconds on levels 3 and
        // 5 and 8 on the others.
        expectSceneAfter(player, resultsScene, level == 3 || level == 5 ? 500ms : 1500ms);
    }
}

TEST(FlyingCelebration, EndsAfterTheChickHasLeftWheneverTheBalloonIsBurst) {
    const std::tuple<std::string, const char*, Duration> cases[] = {
        {winnerScene(1), "chick1sprite.png", 2s},
        {winnerScene(2), "chick1scubasprite.png", 2s},
        {winnerScene(3), "chick1sprite.png", 2s},
        {winnerScene(4), "chick1subsprite.png", 2500ms},
        {winnerScene(5), "chick1pogosprite.png", 8s},
        {winnerScene(6), "chick1whalesprite.png", 4s},
        {"Skyletters.winner1backup", "chick1sprite.png", 2s}};
    for (const auto& [scene, chick, exitTime] : cases) {
        // The balloon is burst at once, midway and late, and the time from the chick's departure
        // to the results must stay the same.
        for (const Duration wait : {0s, 2s, 4s}) {
            SCOPED_TRACE(scene + " burst after " + std::to_string(toSeconds(wait)));
            Player player{{.scene = scene, .screen = wait == 2s ? wideScreen : narrowScreen}};
            player.wait(wait);
            // The chicks come out of the balloon, so none may show before it is burst.
            EXPECT_FALSE(player.seesPicture(chick));
            player.press(player.findText("Winner").value().centre());
            EXPECT_FALSE(player.seesText("Winner"));
            // The chick that sets off to the left is the one that ends the scene.
            const auto leftMost = [&player, name = chick] {
                // With no chick in sight this large number comes back, and the check that the
                // start is below 1000 then fails.
                float x = 10'000;
                for (const Sight& sight : player.pictures()) {
                    if (isNamed(sight.name, name)) x = std::min(x, sight.centre().x);
                }
                return x;
            };
            player.wait(scene == winnerScene(6) ? 0ms : 400ms);
            const float start = leftMost();
            ASSERT_LT(start, 1000);
            // The clock starts when the chick has moved left by more than 1, so the time it stands
            // still first is not counted in its exit.
            ASSERT_TRUE(player.waitUntil([&] { return leftMost() < start - 1; }, 3s));
            expectSceneAfter(player, resultsScene, exitTime);
        }
    }
}

// Bursting the balloon ends the timeout, so only a chick's landing can close the scene.
TEST(FlyingCelebration, StillEndsWhenTheBalloonIsBurstAtTheLastMoment) {
    for (int level = 1; level <= flyingLevelCount; ++level) {
        Player player{{.scene = winnerScene(level)}};
        player.wait(5900ms);
        // By now the balloon has almost left at the top, so the press goes to the upper edge. The
        // bursting sound proves that it was still hit.
        player.press({player.centre().x, 1});
        EXPECT_TRUE(player.hears("CompVostrel_01-630nr.mp3")) << level;
        // The longest exit in the cases above takes 8 seconds, so 12 leaves room for the chick to
        // get ready.
        EXPECT_TRUE(player.waitForScene(resultsScene, 12s)) << level;
    }
}

TEST(BonusCard, PlaysItsTuneAndThenShowsFreshResults) {
    Player player{{.scene = resultsScene}};
    player.app().engine.scenes().open("Skyletters.bonusbonus");
    // The old results are gone, so the ones that follow the tune must be made anew.
    EXPECT_EQ(player.app().engine.scenes().find(resultsScene), nullptr);
    EXPECT_TRUE(isNamed(player.playing(Channel{11}), "bonusbonus.mp3"));
    expectSceneAfter(player, resultsScene, 23s);
    // No run has been played, so the results have nothing to say either time.
    EXPECT_THAT(heardOn(player, channel::speech), IsEmpty());
}

TEST(BonusCard, FillsTheWidestScreenToItsEdges) {
    const Player player{{.scene = "Skyletters.bonusbonus", .screen = {2400, 1080}}};
    const Rect screen = player.app().engine.content().visible();
    // One picture has to hold both opposite corners, and so the whole screen; two that share it
    // would not pass.
    EXPECT_TRUE(std::ranges::any_of(player.pictures(), [&](const Sight& picture) {
        return picture.bounds.contains({screen.left, screen.top}) &&
               picture.bounds.contains({screen.right, screen.bottom});
    }));
}

TEST(StandaloneFlyingGame, StartsOnTheTitleWithAContentAreaForItsDevice) {
    Player player{{.scene = ""}};
    startStandalone(player.app());
    EXPECT_TRUE(player.seesText("Zoomy"));

    EXPECT_EQ(displayConfigFor("iPad2", 2048, 1536).content, (Size{960, 720}));
    // This pair and the next each lie on either side of a limit. The first changes between widths
    // 960 and 961, whatever the height; the second changes above a shape of 1.72, as 1720 by 1000
    // still gets the narrow area.
    EXPECT_EQ(displayConfigFor("iPod", 961, 640).content, (Size{1140, 640}));
    EXPECT_EQ(displayConfigFor("iPod", 960, 540).content, (Size{960, 640}));
    EXPECT_EQ(displayConfigFor("Tablet", 1721, 1000).content, (Size{1062, 640}));
    EXPECT_EQ(displayConfigFor("Tablet", 1720, 1000).content, (Size{960, 640}));
}

TEST(StandaloneFlyingGame, KeepsItsCountersInAFile) {
    const ScratchFolder documents;
    RecordingHost host;
    Folders files{host, documents.path(), documents.path()};
    Score stored;
    // Loading fails while there is no file yet.
    EXPECT_FALSE(stored.load(files));
    stored.score.add(7);
    stored.treats.set(42);
    ASSERT_TRUE(stored.save(files));
    // The level was not set and is written as 1. Treats are filled up to three digits and the
    // score to two.
    EXPECT_EQ(files.readDocument("scorefile.txt", 100).bytes, "1,042,07(level,treats,score)");

    Player player{{.scene = titleScene}};
    Score loaded;
    // The text is added before loading, so it must follow the counter when the stored 42 arrives.
    loaded.treats.addText(player.app().engine.scenes().find(titleScene)->view(), {.at = player.centre()});
    ASSERT_TRUE(loaded.load(files));
    EXPECT_EQ(loaded.score.get(), 7);
    EXPECT_TRUE(player.seesText("042"));
}

} // namespace
} // namespace pellumire::skyletters
