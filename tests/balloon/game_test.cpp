/*
 * Plays the balloon levels through the screen as a child would, by tapping texts, pictures and
 * balloons, and checks scenes, sounds and saved progress. The helpers below turn what the player
 * sees and hears into counts, while gameOf reaches into the running game for body counts and
 * positions that the screen does not show. The first tests cover winning, the menu and losing, and
 * the middle ones what pausing and quitting do to sounds and wins under way. The last ones let the
 * game run for a long time to check balloon speed, placement and clean-up.
 */
#include "balloon/game.h"
#include "support/play_balloon.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace pellumire {
namespace {

/// At the menu, with every level open and no trophy due.
PlayerSetup everythingOpen() {
    // Completing each level below the last opens the one after it, so the last need not be marked.
    // With every trophy already given, the menu has none to hand out over the test's taps.
    return {.scene = "balloonpopmenu", .progress = [](Settings& settings) {
                for (int level = 1; level < balloonLevelCount; ++level) settings.poplevelsComplete[level] = true;
                for (Achievement& trophy : settings.trophies) trophy.status = true;
            }};
}

int timesHeardFrom(const Player& player, const std::string& folder) {
    return static_cast<int>(std::ranges::count_if(
        player.heard(), [&](const Hearing& hearing) { return hearing.path.find(folder) != std::string::npos; }));
}

// Strikes not yet earned may be on screen as well, so a lit one is told by its colour: almost no
// green and full opacity.
int litStrikes(const Player& player) {
    return static_cast<int>(std::ranges::count_if(player.texts(), [](const Sight& text) {
        return text.name == "X" && text.color.green < 0.1F && text.color.alpha == 1;
    }));
}

// A failed assertion returns from this helper only, and the calling test goes on.
void pauseGame(Player& player) {
    player.tapPicture("backbutton.png");
    ASSERT_TRUE(player.seesText("Quit?"));
}

// The cast throws std::bad_cast if the current scene is not a balloon level, so call this only
// after a level has opened.
balloon::Game& gameOf(const Player& player) {
    return dynamic_cast<balloon::Game&>(*player.app().engine.scenes().find(player.scene()));
}

TEST(BalloonGame, EachWinOpensTheNextLevelAndTwoBringTrophies) {
    // Indexed by level - 1: winning level 3 stores 3.5 and level 4 stores 4. Levels 6 and 7 both
    // leave 6.
    constexpr std::array nextValue{2.0, 3.0, 3.5, 4.0, 5.0, 6.0, 6.0};
    for (const Size screen : {narrowScreen, wideScreen}) {
        Player player{{.scene = "balloonpopmenu", .screen = screen, .progress = [](Settings& settings) {
                           // The menu test leaves this trophy unset and sees no bonus, although
                           // every level is complete there.
                           settings.trophies[2].status = true;
                       }}};
        for (int level = 1; level <= balloonLevelCount; ++level) {
            SCOPED_TRACE(level);
            EXPECT_EQ(player.seesText("Bonus"), level == balloonLevelCount);
            // The next level is still locked, so this tap must leave the menu in place.
            if (level < 6) player.tapText(std::to_string(level + 1));
            player.wait(200ms);
            ASSERT_EQ(player.scene(), "balloonpopmenu");

            ASSERT_NO_FATAL_FAILURE(winBalloonLevel(player, level));
            EXPECT_EQ(player.saved().poplevelsComplete[level], true);
            EXPECT_EQ(player.saved().popcurrentLevel, nextValue.at(static_cast<std::size_t>(level - 1)));
            EXPECT_EQ(player.saved().trophies[9].status, level >= 3);
            EXPECT_EQ(player.saved().trophies[10].status, level >= 6);
            player.wait(600ms);
            ASSERT_EQ(player.overlay(), level == 3 || level == 6 ? "trophywinner" : "");
            // The trophy covers the menu and has to be closed before the next round can tap a
            // level.
            if (!player.overlay().empty()) player.tapText("Done");
            player.wait(600ms);
        }
        EXPECT_EQ(timesHeardFrom(player, "loser/"), 0);
    }
}

TEST(BalloonMenu, KeepsTheBonusForReadersAndGivesTheLastTrophyFirst) {
    Player player{{.scene = "balloonpopmenu", .progress = [](Settings& settings) {
                       for (Flag& complete : settings.poplevelsComplete) complete = true;
                   }}};
    // Both trophies are due at once. They come one at a time, the higher first, and back closes
    // each.
    for (const char* trophy : {"trophy10.png", "trophy9.png"}) {
        player.wait(600ms);
        EXPECT_TRUE(player.seesPicture(trophy));
        player.pressBack();
    }
    player.wait(600ms);
    player.tap(player.centre() + Vec{0, 250});
    player.tap(player.centre() + Vec{0, -150});
    player.wait(200ms);
    EXPECT_EQ(player.scene(), "balloonpopmenu");
    EXPECT_FALSE(player.seesText("Bonus") || player.seesText("7"));
}

TEST(BalloonGame, StartTradesTheInstructionForTheMusicAndAPauseHoldsEverything) {
    Player player{everythingOpen()};
    openBalloonLevel(player, 4);
    EXPECT_TRUE(player.hears("finalballoonlevel3.mp3"));
    EXPECT_FALSE(player.hears("ABCFunk.mp3"));
    player.tapText("Start");
    player.wait(6s);
    EXPECT_FALSE(player.hears("finalballoonlevel3.mp3"));
    // Back must do nothing during play. The loop below starts by checking that the music is still
    // on.
    player.pressBack();

    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(player.hears("ABCFunk.mp3"));
        pauseGame(player);
        // The place of one balloon and the number of bodies together show that nothing moved,
        // appeared or left during the pause.
        const Vec place = wholeBalloons(player).at(0).at;
        const int bodies = gameOf(player).field().bodyCount();
        player.wait(5s);
        EXPECT_EQ(wholeBalloons(player).at(0).at, place);
        EXPECT_EQ(gameOf(player).field().bodyCount(), bodies);
        EXPECT_FALSE(player.hears("ABCFunk.mp3"));
        player.tapText("Play");
        player.wait(300ms);
        EXPECT_NE(wholeBalloons(player).at(0).at, place);
    }
    // The game was paused twice, but the spoken instruction belongs to the first pause alone.
    EXPECT_EQ(player.timesHeard("quitinstructions.mp3"), 1);
}

TEST(BalloonGame, EveryWayOfLosingSavesNothingAndPlayStartsAfresh) {
    for (int level = 1; level <= balloonLevelCount; ++level) {
        SCOPED_TRACE(level);
        Player player{everythingOpen()};
        startBalloonLevel(player, level);
        const std::string scene = player.scene();
        const std::string saved = player.savedFile();
        // Picks a balloon that is wrong to pop: not the shown capital in level 3, not the first
        // letter of the spoken word from level 6 on, and not a in the others.
        const auto wrong = [&](const std::string& letter) {
            const std::string right = level == 3 ? capitalToMatch(player) : level >= 6 ? lastSpokenWord(player) : "a";
            return Letter::of(letter.front()) != Letter::of(right.front());
        };
        const auto loseGame = [&] {
            // Where no pop is wrong, all but "a" are popped.
            for (int pops = 0; pops < (level <= 2 ? letterCount - 1 : 3); ++pops) {
                // From level 3 on each wrong pop lights one strike, and the third ends the game at
                // once. Levels 1 and 2 never light one, so there the loss comes from waiting,
                // within 40 seconds.
                ASSERT_EQ(litStrikes(player), level <= 2 ? 0 : pops);
                ASSERT_NO_FATAL_FAILURE(popBalloon(player, wrong));
            }
            ASSERT_TRUE(player.waitUntil([&] { return player.seesText("Game Over"); }, level <= 2 ? 40s : 0s));
            EXPECT_THAT(player.playing(channel::song), testing::HasSubstr("loser/long/"));
            EXPECT_TRUE(wholeBalloons(player).empty());
        };

        ASSERT_NO_FATAL_FAILURE(loseGame());
        player.wait(10s);
        EXPECT_EQ(player.timesHeard("quitinstructions.mp3"), level == 3 ? 0 : 1);
        player.tapText("Play");
        EXPECT_TRUE(player.scene().starts_with("balloonpoploser") && player.hears("knife-26.mp3"));
        // Play passes through a scene of its own before the same level starts again, this time
        // with music and without the instructions.
        ASSERT_TRUE(player.waitForScene(scene, 800ms));
        EXPECT_TRUE(player.hears("ABCFunk.mp3") && !player.seesText("How to Play"));

        ASSERT_NO_FATAL_FAILURE(loseGame());
        player.tapText("Quit");
        EXPECT_EQ(player.scene(), "balloonpopmenu");
        // The whole file is compared with the one from before the first loss, so losing twice,
        // replaying and quitting must not change a byte.
        EXPECT_EQ(player.savedFile(), saved);
    }
}

TEST(BalloonGame, AWordBreakRunsOnUnderThePauseAndEndsWithAQuit) {
    Player player{everythingOpen()};
    startBalloonLevel(player, 7);
    const std::string first = lastSpokenWord(player);
    spellSpokenWord(player);
    pauseGame(player);
    player.wait(2s);
    // A new word was spoken although the game stayed paused, so the break between words is not
    // held.
    EXPECT_NE(lastSpokenWord(player), first);
    EXPECT_EQ(timesHeardFrom(player, "winner/short/"), 1);
    player.tapText("Play");

    spellSpokenWord(player);
    EXPECT_TRUE(player.seesText("2 of 10"));
    pauseGame(player);
    player.tapText("Quit");
    ASSERT_TRUE(player.waitForScene("balloonpopmenu", 200ms));
    const auto sounds = player.heard().size();
    player.wait(6s);
    EXPECT_EQ(player.heard().size(), sounds);
    // The second word was spelled as well, but quitting came before its cheer, which must then
    // never sound.
    EXPECT_EQ(timesHeardFrom(player, "winner/short/"), 1);
}

TEST(BalloonGame, APauseDoesNotHoldTheWinButAQuitGivesItUp) {
    for (const bool quits : {false, true}) {
        Player player{{.scene = "balloonpopmenu"}};
        startBalloonLevel(player, 1);
        // The level is won at this point, but the move to the winner scene is still to come, and
        // the pause falls in between.
        popToWin(player, 1);
        pauseGame(player);
        if (quits) player.tapText("Quit");
        player.wait(2s);
        EXPECT_EQ(player.scene(), quits ? "balloonpopmenu" : "balloonpopwinner1");
        EXPECT_EQ(player.saved().poplevelsComplete[1], !quits);
        // Back must work again whether the level was won or left.
        EXPECT_FALSE(player.app().mydataG.disableNativeBack);
    }
}

TEST(BalloonGame, TheCaseMatchSoundsWaitOutAPauseWheneverItComes) {
    Player player{everythingOpen()};
    startBalloonLevel(player, 3);
    const auto matchCapital = [&] { popBalloon(player, Letter::of(capitalToMatch(player).front()).lower()); };
    // Twenty pauses, 0 to 2.85 seconds after a match, so that one falls in each stage of the
    // sounds that follow it.
    for (Duration delay{}; delay < 3s; delay += 150ms) {
        matchCapital();
        const std::string matched = capitalToMatch(player);
        player.wait(delay);
        pauseGame(player);
        const std::string paused = capitalToMatch(player);
        player.wait(5s);
        // The next capital may have come before the pause or may still be due, but it must not
        // change during the pause.
        EXPECT_EQ(capitalToMatch(player), paused);
        player.tapText("Play");
        // This holds at once if the capital had already changed before the pause. Otherwise the
        // change must follow within six seconds of playing on.
        ASSERT_TRUE(player.waitUntil([&] { return capitalToMatch(player) != matched; }, 6s));
    }

    matchCapital();
    const int cheers = timesHeardFrom(player, "winner/short/");
    pauseGame(player);
    player.tapText("Quit");
    player.wait(5s);
    EXPECT_EQ(player.scene(), "balloonpopmenu");
    EXPECT_EQ(timesHeardFrom(player, "winner/short/"), cheers);
}

TEST(BalloonGame, AChildWhoTakesHerTimeCanStillReachTheBalloonsAndSeeTheCapital) {
    int overCapital = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        PlayerSetup setup = everythingOpen();
        setup.seed = seed;
        Player player{setup};
        startBalloonLevel(player, 3);
        player.wait(60s);
        const auto before = wholeBalloons(player);
        // The two looks are a tenth of a second apart, so a move of less than 40 means a speed
        // below 400 a second, even after a minute of play.
        player.wait(100ms);
        const auto after = wholeBalloons(player);
        ASSERT_EQ(after.size(), 5U);
        for (std::size_t index = 0; index < after.size(); ++index)
            EXPECT_LT(length(after[index].at - before.at(index).at), 40) << seed;

        for (const Sight& picture : player.pictures()) {
            const float distance = length(picture.centre() - Vec{player.centre().x, 125});
            // Pictures between 100 and 200 from the capital are skipped, so only those clearly
            // over it or clearly away from it are judged.
            if (!picture.name.ends_with("sprite.png") || (distance > 100 && distance < 200)) continue;
            EXPECT_EQ(picture.color.alpha < 0.6F, distance <= 100) << seed;
            overCapital += distance <= 100 ? 1 : 0;
        }
    }
    // Without at least one balloon over the capital in ten seeds, the check that such balloons
    // turn faint would have tested nothing.
    EXPECT_GT(overCapital, 0);
}

TEST(BalloonGame, NoBalloonComesUpUnderTheBackButton) {
    Player player{everythingOpen()};
    startBalloonLevel(player, 5);
    const Vec button = gameOf(player).corner();
    // 600 looks at a tenth of a second each cover one minute of play.
    for (int look = 0; look < 600; ++look) {
        player.wait(100ms);
        for (const SeenBalloon& balloon : wholeBalloons(player)) ASSERT_GT(length(balloon.at - button), 180);
    }
}

TEST(BalloonGame, TenMinutesLeaveNothingBehindEvenUnderARoofOfBugs) {
    for (const bool roofed : {false, true}) {
        Player player{everythingOpen()};
        startBalloonLevel(player, 5);
        balloon::Game& game = gameOf(player);
        // Puts up four bugs, at x of 0, 250, 500 and 750. A roll may add nothing, so it is
        // repeated until the body count changes.
        for (float x = 0; roofed && x < 1000; x += 250) {
            const int bodies = game.field().bodyCount();
            while (game.field().bodyCount() == bodies) game.field().rollBonus({.at = {x, 250}});
        }
        // The baseline is taken after the roof is built, so the bugs do not count as leftovers.
        const int bodies = game.field().bodyCount();
        const int objects = game.view().population();
        // A balloon is three objects, and two come each second.
        const int mostAloft = roofed ? 50 : 20;
        for (int minute = 0; minute < (roofed ? 3 : 10); ++minute) {
            player.wait(1min);
            // Two balloons a second make 1200 in ten minutes, so at most 20 extra bodies means
            // that those gone from play were really removed.
            ASSERT_LE(game.field().bodyCount(), bodies + mostAloft);
            EXPECT_LE(game.view().population(), objects + 3 * mostAloft);
        }
    }
}

} // namespace
} // namespace pellumire
