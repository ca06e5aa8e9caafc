/*
 * Plays the balloonpopwinner scenes through a simulated player, popping balloons by their letters
 * and checking pictures, sounds and scene changes against the player's clock. The levels differ in
 * their pop sounds and in the pause before the closing sound, and they lead to the balloon menu
 * whether the seven balloons are popped or left alone. A Player is one run of the app, so its
 * count of sounds heard carries over from one scene to the next.
 */
#include "support/play_balloon.h"

#include <gmock/gmock.h>

namespace pellumire {
namespace {

PlayerSetup reward(int level) {
    return {.scene = "balloonpopwinner" + std::to_string(level)};
}

TEST(BalloonReward, PopsSoundAsEachSceneHasItAndTheLastLeadsToTheMenu) {
    struct Case {
        /// For "!", and then for "r".
        const char* first;
        const char* second;
        Duration endDelay;
    };
    int level = 0;
    for (const Case& scene : {Case{"pigsound.mp3", "monkeysound.mp3", 750ms},
                              {"word-001.mp3", "word-002.mp3", 750ms},
                              {"sword-001.mp3", "sword-002.mp3", 750ms},
                              {"letter-007.mp3", "letter-006.mp3", 750ms},
                              {"sing-001.mp3", "sing-002.mp3", 1500ms},
                              {"robotsounds/007.mp3", "robotsounds/001.mp3", 4000ms},
                              {"laugh-001.mp3", "laugh-002.mp3", 1500ms}}) {
        // The trace also does the counting: its argument raises level from 0 to 1 before the first
        // scene opens, and reward(level) below relies on that.
        SCOPED_TRACE(++level);
        Player player{reward(level)};
        player.wait(15s);
        EXPECT_EQ(player.timesHeard("popballoons.mp3"), level == 7 ? 0 : 1);

        popBalloon(player, "!");
        EXPECT_TRUE(player.hears(scene.first));
        // The robot comes with the first pop of level 6 and must be gone once the seventh balloon
        // has been popped.
        EXPECT_EQ(player.seesPicture("robot.png"), level == 6);
        popBalloon(player, "r");
        EXPECT_TRUE(player.hears(scene.second));
        for (const char* letter : {"W", "i", "n", "n", "e"}) popBalloon(player, letter);
        EXPECT_FALSE(player.seesPicture("robot.png"));

        const Duration lastPop = player.now();
        ASSERT_TRUE(player.waitUntil([&] { return player.hears("knife-26.mp3"); }));
        EXPECT_NEAR(toSeconds(player.now() - lastPop), toSeconds(scene.endDelay), 0.1);
        EXPECT_TRUE(player.waitForScene("balloonpopmenu", 2s));
    }
}

TEST(BalloonReward, BalloonsKeepTheirLettersAndStayCatchableUntilTheChildLosesInterest) {
    for (int level = 1; level <= balloonLevelCount; ++level) {
        SCOPED_TRACE(level);
        Player player{reward(level)};
        // Looks 240 times at 100 ms, so for 24 s. The last balloon may move less than 35 units
        // between two looks, which rules out jumps, yet must cover more than 200 in total while
        // all seven are there. With six left, the distance is not required.
        const auto watch = [&](std::size_t count) {
            float travelled = 0;
            for (int look = 0; look < 240; ++look) {
                const auto before = wholeBalloons(player);
                player.wait(100ms);
                const auto after = wholeBalloons(player);
                ASSERT_EQ(after.size(), count);
                const float moved = length(after.back().at - before.back().at);
                ASSERT_LT(moved, 35);
                travelled += moved;
            }
            EXPECT_TRUE(travelled > 200 || count < 7);
        };
        // An ASSERT inside the lambda ends the lambda and not the test, so the wrapper is what
        // stops the test here.
        ASSERT_NO_FATAL_FAILURE(watch(7));
        // Keeps the balloon centres more than 85 units from either side: with the centre at x =
        // 512, x must lie between 85 and 939.
        for (const SeenBalloon& balloon : wholeBalloons(player))
            EXPECT_LT(std::abs(balloon.at.x - player.centre().x), player.centre().x - 85)
                << "cut off: " << balloon.letter;
        popBalloon(player, "W");
        ASSERT_NO_FATAL_FAILURE(watch(6));
        // The second watch has already used up 24 s since the pop, so the scene must give up about
        // 25 s after the last touch, and without the closing sound of a win.
        EXPECT_TRUE(player.waitForScene("balloonpopmenu", 1100ms));
        EXPECT_EQ(player.timesHeard("knife-26.mp3"), 0);
    }
}

TEST(BalloonReward, TheShortcutsBringAWholeArchEachTimeAndTheInstructionIsHeardOnce) {
    Player player{{.scene = ""}};
    player.app().mydataG.tracking.wemblepushed = true;
    player.app().engine.scenes().open("balloonpopmenu");
    // The first visit ends before its applause does, and leaves the instruction to the next.
    for (const Duration stay : {0s, 15s, 15s}) {
        player.tap(player.centre() + Vec{225, -50});
        ASSERT_EQ(player.scene(), "balloonpopwinner5");
        EXPECT_EQ(wholeBalloons(player).size(), 7U);
        popBalloon(player, "W");
        player.wait(stay);
        player.pressBack();
        player.wait(10s);
        // The count covers the visits so far: 0 after the short one, 1 after the second, and still
        // 1 after the third, which must not repeat the instruction.
        EXPECT_EQ(player.timesHeard("popballoons.mp3"), stay == 0s ? 0 : 1);
    }
}

} // namespace
} // namespace pellumire
