/*
 * Plays the flying levels as someone with a limited reaction time would, and builds whole runs
 * from that. The core is fly, which glances twice, one step apart, has timeToTap plan a tap from
 * the pair, and then either watches until the plan is stale or waits and taps. The other helpers
 * lead from scene to scene around it, and need the title or the results to be showing when they
 * start a level.
 */
#include "support/play_flying.h"

#include "support/pilot.h"

#include <gtest/gtest.h>

namespace pellumire {
namespace {

constexpr int mostRuns = 60;

Glance glance(const Player& player) {
    return {player.pictures(), player.texts()};
}

/// Thinking ahead is what makes a run slow, so a plan stands until something comes or goes, or until the last glance
/// before its tap has to be decided on.
void watch(Player& player, const Glance& planned, Duration decision, const std::function<bool()>& over) {
    // The caller has already spent one step between its two glances, so this first wait is one
    // step short.
    if (player.waitUntil(over, glancePeriod - stepTime)) return;
    while (player.now() + glancePeriod < decision) {
        const Glance now = glance(player);
        if (now.letters.size() != planned.letters.size() || now.pictures.size() != planned.pictures.size()) return;
        if (player.waitUntil(over, glancePeriod)) return;
    }
}

void acceptTrophies(Player& player) {
    // A further overlay is answered too; the loop ends once 300 ms pass without one.
    while (player.waitUntil([&] { return !player.overlay().empty(); }, 300ms)) {
        player.wait(500ms);
        player.tapText("Done");
        ASSERT_TRUE(player.waitUntil([&] { return player.overlay().empty(); }));
        player.wait(500ms);
    }
}

/// The right-most of the three numbers on the results panel.
int treatTotal(Player& player) {
    player.wait(2s);
    for (const Sight& text : player.texts()) {
        if (length(text.centre() - player.centre() - Vec{180, -70}) < 1) return std::stoi(text.name);
    }
    ADD_FAILURE() << "the results show no total";
    return 0;
}

} // namespace

void startFlyingLevel(Player& player, int level) {
    player.tapPicture("level" + std::to_string(level) + "_btn.png");
    ASSERT_TRUE(player.waitForScene("Skyletters.level" + std::to_string(level), 1s)) << "flying level " << level;
    player.tapText("Start");
    ASSERT_TRUE(player.waitUntil([&] { return !player.seesText("Start"); }, 1s));
}

void fly(Player& player, const std::function<bool()>& stop) {
    const std::string level = player.scene();
    const auto over = [&] { return player.scene() != level || (stop && stop()); };
    const Duration end = player.now() + 2min;
    while (!over()) {
        ASSERT_LT(player.now(), end) << "the run does not end";
        const Glance before = glance(player);
        player.step();
        const Glance now = glance(player);
        const Duration tap = timeToTap(before, now);
        // With a reactionTime of 250 ms, a tap that is 1 s away is decided on 750 ms from now, so
        // there is time to look again. A tap closer than reactionTime plus one glancePeriod leaves
        // no room for another glance and is carried out as planned.
        if (tap >= reactionTime + glancePeriod) {
            watch(player, now, player.now() + tap - reactionTime, over);
        } else if (!player.waitUntil(over, tap)) {
            // No step comes between the two, so holding the finger down takes no time from the
            // next plan.
            player.press(player.centre());
            player.release(player.centre());
        }
    }
}

bool playFlyingLevel(Player& player, int level) {
    startFlyingLevel(player, level);
    fly(player);
    const bool won = player.scene() == "Skyletters.winner" + std::to_string(level);
    if (won) player.tapText("Winner");
    EXPECT_TRUE(player.waitForScene(flyingResults));
    return won;
}

void winFlyingLevel(Player& player, int level) {
    // A fatal assertion in a helper only returns from that helper, so the loop has to look for it
    // before another run.
    for (int run = 0; run < mostRuns && !testing::Test::HasFatalFailure(); ++run) {
        const bool won = playFlyingLevel(player, level);
        acceptTrophies(player);
        if (won) return;
    }
    FAIL() << "flying level " << level << " was never won";
}

void earnFlyingTrophies(Player& player) {
    for (int level = 1; level <= flyingLevelCount; ++level) ASSERT_NO_FATAL_FAILURE(winFlyingLevel(player, level));
    for (int run = 0; treatTotal(player) < 300; ++run) {
        ASSERT_LT(run, mostRuns) << "the treats do not add up";
        // Left to itself, the bug runs through every flower.
        ASSERT_NO_FATAL_FAILURE(startFlyingLevel(player, 1));
        ASSERT_TRUE(player.waitForScene(flyingResults, 2min));
        acceptTrophies(player);
    }
}

} // namespace pellumire
