/*
 * Plays the flying levels through a simulated player and checks what is seen, heard, saved and
 * opened. The FlyingRun tests go through the real scenes, from the start dialog to the results.
 * The PlayField tests put a bare field into a scene of their own, so they can change a level's
 * numbers and read the run and its outcomes directly. The last tests check the rules for letter
 * heights by drawing from them many times, and the scenery by looking for seams at every step.
 */
#include "Skyletters/flying.h"
#include "Skyletters/play_field.h"

#include <set>

namespace pellumire::skyletters {
namespace {

using testing::SizeIs;

// Heights count downwards from the top, so a higher flyer has a smaller number. value() throws
// when no flyer is in sight, as after a crash.
float flyerHeight(const Player& player) {
    return findFlyer(player.pictures()).value().centre().y;
}

/// How far the flyer rises after a tap.
float liftOfTap(Player& player) {
    // The height is read before the press, and the later one is taken off it, so a rise comes out
    // positive.
    const float from = flyerHeight(player);
    player.press(player.centre());
    player.release(player.centre());
    player.wait(600ms);
    return from - flyerHeight(player);
}

void waitForCrash(Player& player) {
    // A failed ASSERT returns from this helper only; the test that called it goes on with the
    // failure recorded.
    ASSERT_TRUE(player.waitUntil([&] { return player.hears("smack.mp3"); }));
}

TEST(FlyingRun, WaitsBehindItsStartDialogWhereOnlyTheBackKeyLeaves) {
    Player player{allUnlocked()};
    player.tapPicture("level2_btn.png");
    ASSERT_TRUE(player.waitForScene(levelScene(2)));
    const float height = flyerHeight(player);
    // Neither a tap in the corner nor a suspend may start the run or bring up the pause dialog
    // over the start dialog.
    player.tap({20, 20});
    player.suspend();
    player.resume();
    player.wait(1s);
    EXPECT_EQ(flyerHeight(player), height);
    EXPECT_TRUE(player.seesText("Tap anywhere to swim."));
    EXPECT_FALSE(player.seesText("Quit?"));
    EXPECT_TRUE(player.hears("help2.mp3"));

    // From the start dialog the back key leads to the results, which speak as they do after a lost
    // run.
    player.pressBack();
    EXPECT_EQ(player.scene(), resultsScene);
    EXPECT_THAT(heardOn(player, channel::speech, "loser/long"), SizeIs(1));

    startFlyingLevel(player, 2);
    EXPECT_FALSE(player.hears("help2.mp3"));
    EXPECT_TRUE(player.hears("DobroLoop.mp3"));
    // Once the run is under way the same key no longer leaves the level.
    player.pressBack();
    EXPECT_EQ(player.scene(), levelScene(2));
}

TEST(FlyingRun, LiftsTheFlyerAlikeFromAFallAndFromEveryMomentOfAHop) {
    for (const int level : {1, 2}) {
        Player player{allUnlocked()};
        startFlyingLevel(player, level);
        // The first tap is measured in the fall, before the flyer has come down to the ground.
        ASSERT_TRUE(player.waitUntil([&] { return flyerHeight(player) > 450; }));
        EXPECT_NEAR(liftOfTap(player), 90, 3);
        for (int steps = 0; steps < 26; ++steps) {
            // Each wait is one step longer than the last, so the 26 taps strike at different
            // moments of the movement on the ground. A lift added to the current speed would give
            // uneven heights here.
            player.wait(1s + steps * stepTime);
            EXPECT_NEAR(liftOfTap(player), 90, 3) << "level " << level << " after " << steps << " steps";
        }
    }
}

TEST(FlyingRun, EndsOnceForAChildWhoNeverTaps) {
    for (int level = 1; level <= flyingLevelCount; ++level) {
        SCOPED_TRACE(level);
        // Even levels run on the narrow screen and odd ones on the wide, so both shapes are
        // covered without playing each level twice.
        Player player{allUnlocked(level % 2 == 0 ? narrowScreen : wideScreen)};
        startFlyingLevel(player, level);
        player.wait(3s);
        EXPECT_TRUE(player.seesPicture(level % 2 == 1 ? "bugrun.png" : "turtlesit.png"));
        ASSERT_TRUE(player.waitForScene(resultsScene, 85s));
        // A second ending would come in this time and be heard as a second speech.
        player.wait(3s);
        EXPECT_THAT(heardOn(player, channel::speech, "loser/long"), SizeIs(1));
        EXPECT_LT(player.saved().flyingScore, letterCount);
        EXPECT_EQ(player.playing(channel::gameMusic), "");
        EXPECT_FALSE(player.app().mydataG.disableNativeBack);
        if (level == 1) {
            // The setup's fixed seed makes the run repeatable, so the treats met without a tap can
            // be checked as an exact number.
            EXPECT_EQ(player.saved().flyingBonus, 11);
        }
    }
}

TEST(FlyingRun, PausesForTheBackButtonAndForASuspend) {
    const std::function<void(Player&)> ways[] = {[](Player& player) { player.tapPicture("backbutton.png"); },
                                                 [](Player& player) {
                                                     // The game stays paused after the resume, and the
                                                     // child has to tap Play as after the back button.
                                                     player.suspend();
                                                     player.resume();
                                                 }};
    for (const auto& pause : ways) {
        Player player{allUnlocked()};
        startFlyingLevel(player, 1);
        ASSERT_TRUE(player.waitUntil([&] { return player.seesText("a"); }));
        pause(player);
        const float height = flyerHeight(player);
        const Vec letter = player.findText("a")->centre();
        // With the dialog up, this tap must not count as a flap.
        player.tap({20, 20});
        player.wait(10s);
        EXPECT_EQ(flyerHeight(player), height);
        EXPECT_EQ(player.findText("a")->centre(), letter);
        EXPECT_FALSE(player.hears("SlideLoop.mp3"));
        EXPECT_FALSE(player.seesPicture("backbutton.png"));

        player.tapText("Play");
        // The b shows between 3 and 4.2 seconds after Play. Had the ten paused seconds counted
        // towards its period, it would be there already at the first look.
        player.wait(3s);
        EXPECT_TRUE(player.hears("SlideLoop.mp3"));
        EXPECT_FALSE(player.seesText("Quit?"));
        EXPECT_FALSE(player.seesText("b")) << "the next letter waits a whole period";
        player.wait(1200ms);
        EXPECT_TRUE(player.seesText("b"));

        // The second pause of the same run checks that the dialog opens again and that Quit leaves
        // at once.
        pause(player);
        player.tapText("Quit");
        EXPECT_TRUE(player.waitForScene(resultsScene, 100ms));
    }
}

TEST(FlyingRun, ATouchBeganOnTheBackButtonFlapsUpToLevel4AndPausesOnlyWhereItEnds) {
    for (const auto& [level, flaps] : {std::pair{1, true}, {5, false}}) {
        SCOPED_TRACE(level);
        Player player{allUnlocked()};
        startFlyingLevel(player, level);
        // By now the flyer is down, so a flap shows clearly as a rise and a missing one as hardly
        // any change.
        player.wait(3s);
        const float ground = flyerHeight(player);
        // The touch starts on the button and ends in the middle of the screen, so the button must
        // not take it as a tap.
        player.drag(player.findPicture("backbutton.png")->centre(), player.centre(), 400ms);
        if (flaps) {
            // A flap has lifted the flyer by more than 60; without one it may be at most 30 higher
            // than before.
            EXPECT_LT(flyerHeight(player), ground - 60);
        } else {
            EXPECT_GT(flyerHeight(player), ground - 30);
        }
        EXPECT_FALSE(player.seesText("Quit?"));

        player.wait(2s);
        // This touch begins and ends on the button, and so it pauses.
        player.tapPicture("backbutton.png");
        EXPECT_TRUE(player.seesText("Quit?"));
    }
}

TEST(FlyingRun, ShowsTheResultsWhenTheCrashSoundHasPlayedOut) {
    Player player{allUnlocked()};
    startFlyingLevel(player, 3);
    waitForCrash(player);
    EXPECT_FALSE(findFlyer(player.pictures()));
    // Pausing during the crash shows the dialog but neither stops the sound nor holds back the
    // results.
    player.tapPicture("backbutton.png");
    player.step();
    EXPECT_TRUE(player.hears("smack.mp3"));
    EXPECT_TRUE(player.seesText("Quit?"));
    ASSERT_TRUE(player.waitForScene(resultsScene, 1s));
    // The sound has ended by the time the results open. hears tells what is sounding now, while
    // timesHeard counts what has been played.
    EXPECT_FALSE(player.hears("smack.mp3"));
    EXPECT_EQ(player.timesHeard("smack.mp3"), 1);
}

TEST(FlyingRun, LeavesOnceWhenItIsQuitDuringTheCrash) {
    Player player{allUnlocked()};
    startFlyingLevel(player, 3);
    waitForCrash(player);
    player.tapPicture("backbutton.png");
    player.tapText("Quit");
    ASSERT_TRUE(player.waitForScene(resultsScene, 100ms));
    // The sound still plays, so the results came from Quit and not from the sound's end.
    EXPECT_TRUE(player.hears("smack.mp3"));
    // The sound ends within this wait. If its end opened the results again, a second speech would
    // be heard.
    player.wait(2s);
    EXPECT_THAT(heardOn(player, channel::speech, "loser/long"), SizeIs(1));
}

/// A field of the test's own design, without the level's dialogs.
struct Field final : AppScene {
    Field(App& app, LevelDef def) : AppScene(app), level(std::move(def)) {}
    void didShow() override { field.start(); }

    // Members are made in this order and destroyed in reverse. The field is built from level and
    // run, and its callbacks write to outcomes, so all three must stand before it.
    LevelDef level;
    RunRecord run;
    std::vector<std::string> outcomes;
    PlayField field{*this,
                    level,
                    run,
                    {.won = [this] { outcomes.emplace_back("won"); },
                     .crashed = [this] { outcomes.emplace_back("crashed"); },
                     .lost = [this] { outcomes.emplace_back("lost"); }}};
};

struct FieldPlayer : Player {
    explicit FieldPlayer(const LevelDef& level)
        : Player({.scene = "field", .extraScenes = {{"field", sceneOf<Field>(level)}}}) {}
    // The cast holds because the constructor registers this name with a Field. The scene must
    // still exist, as the result of find is used without a check.
    Field& field() const { return static_cast<Field&>(*app().engine.scenes().find("field")); }
};

TEST(PlayField, CannotCrashOnceItIsWon) {
    // With 25 before it, the letter makes 26 and wins, and the mower behind it must change
    // nothing. With 0 the same field ends in a crash, which proves that the mower really does
    // reach the bug.
    for (const int scoreBefore : {0, 25}) {
        // A letter on the ground, with a mower close behind it.
        LevelDef level = levelDef(3);
        // A range with equal ends leaves a single height to draw.
        level.letterHeight = anywhereBetween<530, 530>;
        level.obstacles[0].period = 5500ms;
        FieldPlayer player{level};
        player.field().run.score = scoreBefore;
        player.wait(10s);
        EXPECT_THAT(player.field().outcomes, testing::ElementsAre(scoreBefore == 25 ? "won" : "crashed"));
    }
}

TEST(PlayField, CountsAFlowerOnceWhenTheBugFallsBackIntoIt) {
    LevelDef level = levelDef(5);
    // Without obstacles no crash can end the run before the bug has fallen back.
    level.obstacles.clear();
    level.treat.drifter.step = 1;
    level.treat.drifter.lead = -500;
    FieldPlayer player{level};
    ASSERT_TRUE(player.waitUntil([&] { return player.field().run.treats == 1; }));
    // The flaps lift the bug after the flower has counted, and the wait after them lets it come
    // down again. Touching the flower anew must not make the total 2.
    for (int flap = 0; flap < 2; ++flap) {
        player.field().field.flap();
        player.wait(500ms);
    }
    player.wait(3s);
    EXPECT_EQ(player.field().run.treats, 1);
    EXPECT_EQ(player.timesLogged("Treat total is now1"), 1);
}

TEST(PlayField, GivesOneTreatAndOneBurstOfHeartsForAWhale) {
    LevelDef level = levelDef(2);
    // Low enough that the turtle bobs in and out of it.
    level.treat.drifter.highest = level.treat.drifter.lowest = 700;
    FieldPlayer player{level};
    // This is long enough for the turtle to dip into the whale repeatedly, yet one treat and one
    // sound are expected.
    player.wait(24s);
    EXPECT_EQ(player.field().run.treats, 1);
    EXPECT_THAT(heardOn(player, channel::celebration, "402nr"), SizeIs(1));
    EXPECT_EQ(player.findPicture("hearts.png").value().frame, 4);
}

TEST(PlayField, LetsTheTurtleSwimThroughTheEmptyWaterAboveAJellyfish) {
    // The turtle lies on the sea floor, 633 down, and the picture reaches 50 above the jellyfish's centre.
    for (const int height : {690, 670}) {
        LevelDef level = levelDef(4);
        level.obstacles[0].highest = level.obstacles[0].lowest = height;
        level.obstacles[0].warning = Warning::none;
        FieldPlayer player{level};
        player.wait(25s);
        EXPECT_THAT(player.field().outcomes, SizeIs(height == 690 ? 0 : 1));
    }
}

TEST(LetterHeights, KeepClearOfTheObstacles) {
    struct Case {
        LetterHeight rule;
        char letter;
        std::optional<int> jellyfish;
        bool hookZone;
        std::vector<std::pair<int, int>> ranges;
    };
    // A jellyfish keeps letters 70 away on both sides. At 150 that leaves 80 alone above it and
    // 220 to 560 below; at 149 the upper end would be 79, past the limit of 80, so that part
    // vanishes. At 490 and 491 the same happens at the lower limit of 560. The hook zone moves the
    // upper limit from 80 to 250.
    const Case cases[] = {
        {clearOfMowers, 'k', {}, false, {{70, 350}}},
        {clearOfMowers, 'l', {}, false, {{70, 530}}},
        {clearOfJellyfish, 'a', {}, false, {{80, 560}}},
        {clearOfJellyfish, 'a', 149, false, {{219, 560}}},
        {clearOfJellyfish, 'a', 150, false, {{80, 80}, {220, 560}}},
        {clearOfJellyfish, 'a', 490, false, {{80, 420}, {560, 560}}},
        {clearOfJellyfish, 'a', 491, false, {{80, 421}}},
        {clearOfJellyfishAndBottles, 'a', {}, true, {{250, 560}}},
        {clearOfJellyfishAndBottles, 'a', 169, false, {{239, 560}}},
        {clearOfJellyfishAndBottles, 'a', 300, true, {{370, 560}}},
        {clearOfJellyfishAndBottles, 'a', 500, true, {{250, 430}}},
    };
    Random random{1};
    for (const Case& each : cases) {
        Hazards hazards{.hookZone = each.hookZone};
        if (each.jellyfish) hazards.jellyfishAt(*each.jellyfish);
        std::set<int> drawn;
        std::set<int> allowed;
        // The widest range has 461 heights, so an even draw gives each about 21 hits, enough for
        // all of them to turn up.
        for (int draw = 0; draw < 10'000; ++draw) drawn.insert(each.rule(Letter::of(each.letter), hazards, random));
        for (const auto& [highest, lowest] : each.ranges) {
            // The highest place is the smallest number, so the count runs upwards from it.
            for (int height = highest; height <= lowest; ++height) allowed.insert(height);
        }
        // Comparing whole sets catches both a height that is not allowed and an allowed one that
        // is never drawn.
        EXPECT_EQ(drawn, allowed) << "case " << &each - cases;
    }
}

/// The first place from the left where the copies of a picture leave a gap or overlap, if any.
std::optional<float> firstSeam(std::vector<Sight> pictures, const std::string& name, Rect screen) {
    // The list is a copy, so it can be thinned out and sorted without touching the caller's.
    std::erase_if(pictures, [&](const Sight& picture) { return !isNamed(picture.name, name); });
    std::ranges::sort(pictures, {}, [](const Sight& picture) { return picture.bounds.left; });
    float covered = screen.left;
    for (const Sight& picture : pictures) {
        // The first copy may start left of the screen, but each later one must start exactly where
        // the last ended. On a screen from 0 to 100, copies from -20 to 40 and from 40 to 120
        // cover it; if the second starts at 39 or 41, the seam is reported at 40.
        const bool joins = covered == screen.left ? picture.bounds.left <= covered : picture.bounds.left == covered;
        if (joins) covered = picture.bounds.right;
    }
    return covered < screen.right ? std::optional{covered} : std::nullopt;
}

TEST(FlyingScenery, CoversEveryShapeOfScreenThroughAWholeRun) {
    for (const Size size : {Size{1024, 768}, narrowScreen, wideScreen, Size{1600, 720}}) {
        for (const int level : {1, 2}) {
            Player player{allUnlocked(size)};
            startFlyingLevel(player, level);
            const Rect screen = player.app().engine.content().visible();
            const HabitatDef habitat = levelDef(level).habitat;
            // The check is made after every step until the level closes. Nobody taps, so the run
            // has to end by itself for the loop to stop.
            for (; player.scene() == levelScene(level); player.step()) {
                const auto pictures = player.pictures();
                ASSERT_EQ(firstSeam(pictures, habitat.panorama.file, screen), std::nullopt) << size.width;
                ASSERT_EQ(firstSeam(pictures, habitat.strips.file, screen), std::nullopt) << size.width;
            }
        }
    }
}

} // namespace
} // namespace pellumire::skyletters
