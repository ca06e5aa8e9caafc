/*
 * Holds the stage show to its timetable, first with a bare clock and then with the whole app in
 * the charmenu scene. The music test steps the app through two cycles, notes when two performers
 * change pictures and compares the seconds with fixed lists. The last test looks only at chosen
 * moments, for pictures that must be out of sight and for the order of those in sight.
 */
#include "shell/show_clock.h"
#include "support/stage.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pellumire {
namespace {

using ShowClock = Stage;

TEST_F(ShowClock, CuesEverySecondOnceACycleWhereverItIsPaused) {
    std::vector<int> twoCycles(340);
    std::iota(twoCycles.begin(), twoCycles.begin() + 170, 0);
    std::iota(twoCycles.begin() + 170, twoCycles.end(), 0);

    // The last of these falls in the wait before the counter starts again.
    for (const Duration pauseAt : {Duration{0ms}, Duration{85'500ms}, Duration{169'900ms}}) {
        // Declared before the clock, whose callback writes to it, so that it outlives the clock.
        std::vector<int> cued;
        shell::ShowClock clock{visit(), [](int) {}, [&](int second) { cued.push_back(second); }};
        player.wait(pauseAt);
        clock.pause();
        player.wait(3700ms);
        clock.resume();
        // The clock runs for 341 s in all, wherever the pause falls: with 85.5 s before it, 255.5
        // s follow. The 3.7 s between must neither add a cue nor drop one.
        player.wait(341s - pauseAt);
        EXPECT_EQ(cued, twoCycles);
    }
}

TEST(StageShow, ThePlayersKeepToTheMusicThroughTheGateAndIntoTheSecondCycle) {
    // The second of the music, and the first frame of the pair that the player changes to.
    using Changes = std::vector<std::pair<long, int>>;
    const Changes antsPart{{7, 3},   {24, 1},  {59, 3},  {67, 1},  {75, 5}, {106, 3},
                           {114, 1}, {118, 5}, {146, 1}, {154, 3}, {162, 1}};
    const Changes hornBugsPart{{28, 5},  {47, 0},  {70, 3},  {76, 0},  {119, 7}, {134, 0},
                               {138, 5}, {146, 0}, {161, 5}, {165, 0}, {168, 1}, {171, 0}};

    Player player{{.scene = "charmenu"}};
    const auto pairOf = [&](const char* sheet) {
        const auto sprite = player.findPicture(sheet);
        // Frames 3 and 4 both give 3, since (4 - 1) / 2 is 1 in whole numbers. A picture that is
        // not on screen gives 0.
        return sprite ? (sprite->frame - 1) / 2 * 2 + 1 : 0;
    };
    constexpr float cycle = 170.829F;
    const auto music = [&] { return toSeconds(player.app().engine.audio().position(channel::menuMusic)); };

    for (const float start : {0.F, cycle}) {
        // The opening state is put in by hand so that back() has something to compare with, and is
        // left out of the comparison below.
        Changes ant{{0, 1}};
        Changes hornBug{{0, 0}};
        const auto watch = [&](Changes& changes, int pair) {
            if (pair != changes.back().second) changes.emplace_back(std::lround(music() - start), pair);
        };
        for (; music() < start + cycle; player.step()) {
            watch(ant, pairOf("antviolinsprite.png"));
            watch(hornBug, pairOf("bugrun2.png"));
            // The log line shows that the visit to the settings has been made, so it is not
            // repeated at the next step or in the second cycle. The changes after it are timed by
            // the music, so the time away must not shift them.
            if (music() < 100 || player.timesLogged("Game is resuming cuz resumeGame ") > 0) continue;
            player.tapText("Settings");
            player.wait(7300ms);
            EXPECT_EQ(player.playing(channel::menuMusic), "");
            player.pressBack();
        }
        EXPECT_EQ(Changes(ant.begin() + 1, ant.end()), antsPart);
        EXPECT_EQ(Changes(hornBug.begin() + 1, hornBug.end()), hornBugsPart);
    }
}

TEST(StageShow, OnTheWidestScreenNoOneWaitsInSightAndTheMonkeyRisesBehindTheClouds) {
    Player player{{.scene = "charmenu", .screen = {2400, 1080}}};
    const auto depthOf = [&](const std::string& name) {
        const auto pictures = player.pictures();
        return std::ranges::find_if(pictures, [&](const Sight& sight) { return isNamed(sight.name, name); }) -
               pictures.begin();
    };
    // Waiting before the first entrance; after an exit to the right, and after the flight to the left; and the wig
    // that flew off in the last cycle.
    for (const Duration at : {Duration{10s}, Duration{60s}, Duration{100s}, Duration{181s}}) {
        player.wait(at - player.now());
        for (const char* offStage : {"bugrun2.png", "ladybugsheet.png", "wig.png"}) {
            EXPECT_FALSE(player.seesPicture(offStage)) << offStage << " at " << toSeconds(at) << " s";
        }
    }
    // This is 47 s into the second cycle, counting 171 s for the first.
    player.wait(Duration{(171 + 47) * 1s} - player.now());
    ASSERT_TRUE(player.seesPicture("monkeyspritesheet.png"));
    for (const char* cloud : {"screencloud2.png", "screencloud4.png"}) {
        EXPECT_LT(depthOf("monkeyspritesheet.png"), depthOf(cloud)) << cloud;
    }
}

} // namespace
} // namespace pellumire
