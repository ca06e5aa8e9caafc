/*
 * Plays the scene that shows the twelve trophies in a grid and checks what a tap on each brings.
 * An earned trophy comes out to the middle with its sound and goes home again; a locked one opens
 * a help picture with speech, a Done button and, where the child can start, a Go button. caseWith
 * sets up which trophies are earned, and the tests then tap by grid place and wait for chosen
 * times, often in the middle of a movement. Many checks concern what is left behind when taps
 * follow quickly or the scene is left.
 */
#include "support/player.h"

#include <gmock/gmock.h>

#include <set>

namespace pellumire {
namespace {

using testing::HasSubstr;

// The set and the function are captured by copy, so temporaries may be passed. The extra step runs
// after the trophies are marked and can therefore take a status back.
PlayerSetup caseWith(const std::set<int>& earned, const std::function<void(Settings&)>& more = {}) {
    return {.scene = "trophies", .progress = [=](Settings& settings) {
                for (const int number : earned) settings.trophies[number].status = true;
                if (more) more(settings);
            }};
}

// Number 7 has index 6, so it sits in column 2 and row 1, at 110, 15 from the centre. Numbers run
// from 1 to 12; another one makes at() throw.
Vec gridPlace(const Player& player, int number) {
    constexpr std::array<float, 4> columns{-320, -110, 110, 320};
    constexpr std::array<float, 3> rows{-165, 15, 200};
    const auto index = static_cast<std::size_t>(number - 1);
    return player.centre() + Vec{columns.at(index % 4), rows.at(index / 4)};
}

// The ending tells the states apart: "on.png" is an earned trophy in its place, ".png" the large
// one that is out, "help.jpg" the help of a locked one.
std::string file(int number, const std::string& ending) {
    return "trophy" + std::to_string(number) + ending;
}

// A wait of 0 ms lets the caller see the state at the very moment of the tap, or put a second tap
// right behind it.
void tapTrophy(Player& player, int number, Duration thenWait = 100ms) {
    player.tap(gridPlace(player, number));
    player.wait(thenWait);
}

// Home means all three: in its own place, at the width of 148 that it has there, and with no large
// picture left.
void expectAtHome(const Player& player, int number) {
    const Sight trophy = player.findPicture(file(number, "on.png")).value_or(Sight{});
    EXPECT_LT(length(trophy.centre() - gridPlace(player, number)), 0.1) << number;
    EXPECT_NEAR(trophy.bounds.size().width, 148, 0.1) << number;
    EXPECT_FALSE(player.seesPicture(file(number, ".png"))) << number;
}

void leaveAndReturn(Player& player) {
    player.app().engine.scenes().open("settingsmenu");
    // Counted after the scene has changed, so a sound made by leaving is not held against it. Two
    // seconds away and two back must then add none.
    const std::size_t sounds = player.heard().size();
    player.wait(2s);
    player.app().engine.scenes().open("trophies");
    player.wait(2s);
    EXPECT_EQ(player.heard().size(), sounds) << "something was left over";
}

TEST(TrophyCase, HelpOffersGoOnlyWhereTheChildCanStartNow) {
    struct Case {
        std::set<int> earned;
        // A null pointer becomes an empty std::function, which caseWith passes over.
        void (*more)(Settings&);
        std::set<int> offered;
    };
    // Some trophies wait for an earlier one. In the second case 6 opens 1, 2 opens 3 and 7 opens
    // 8, while 4 is held back because 3 is not earned. Locked games leave only the books, so in
    // the fourth case 8 and 10 are not offered although 7 and 9 are earned. The last case shows
    // that empty flags hold nothing back: 1 is offered beside 6, and the games count as open.
    const std::vector<Case> cases{
        {{}, nullptr, {5, 6, 7, 9, 11, 12}},
        {{6, 2, 7}, nullptr, {1, 3, 5, 8, 9, 11, 12}},
        {{1, 3, 9}, nullptr, {2, 4, 5, 6, 7, 10, 11, 12}},
        {{1, 7, 9}, [](Settings& settings) { settings.gamesLocked = true; }, {2, 6}},
        {{},
         [](Settings& settings) { settings.trophies[6].status = settings.gamesLocked = {}; },
         {1, 5, 6, 7, 9, 11, 12}},
    };
    for (const auto& [earned, more, expected] : cases) {
        Player player{caseWith(earned, more)};
        std::set<int> offered;
        for (int number = 1; number <= 12; ++number) {
            ASSERT_EQ(player.seesPicture(file(number, "on.png")), earned.contains(number));
            // A tap on an earned trophy would bring it out instead of opening help.
            if (earned.contains(number)) continue;
            tapTrophy(player, number);
            EXPECT_TRUE(isNamed(player.pictures().back().name, file(number, "help.jpg")));
            EXPECT_TRUE(isNamed(player.playing(channel::speech), file(number, "help.mp3")));
            if (player.seesText("Go")) offered.insert(number);
            // The help has to be closed, and its speech with it, before the next trophy in the
            // grid can be tapped.
            player.tapText("Done");
            player.wait(100ms);
            EXPECT_EQ(player.playing(channel::speech), "");
        }
        EXPECT_EQ(offered, expected);
    }
}

TEST(TrophyCase, GoOpensTheMenuWhereTheTrophyIsEarned) {
    // With every status empty no trophy waits for another, so each help has its Go button. The
    // menus below stand in the order of the trophy numbers.
    Player player{caseWith({}, [](Settings& settings) {
        for (Achievement& trophy : settings.trophies) trophy.status = {};
    })};
    int number = 0;
    for (const char* menu :
         {"bookmenu", "bookmenu", "bookmenu", "bookmenu", "alphabetsongmenu", "bookmenu", "gameconcmenu",
          "gameconcmenu", "balloonpopmenu", "balloonpopmenu", "Skyletters.start", "Skyletters.start"}) {
        tapTrophy(player, ++number);
        player.tapText("Go");
        EXPECT_TRUE(player.waitForScene(menu, 100ms)) << number;
        EXPECT_FALSE(player.hears(file(number, "help.mp3")));
        player.app().engine.scenes().open("trophies");
        EXPECT_FALSE(player.seesText("Go"));
    }
}

TEST(TrophyCase, ATrophyComesOutToItsSoundAndATapOnItSendsItHome) {
    Player player{caseWith({1})};
    // The way out takes 450 ms; 550 ms later the trophy is at the low point of its bob, 6 below
    // the centre.
    tapTrophy(player, 1, 450ms + 550ms);
    EXPECT_FALSE(player.seesPicture("trophy1on.png"));
    EXPECT_NEAR(player.findPicture("trophy1.png").value_or(Sight{}).centre().y, player.centre().y + 6, 0.5);
    EXPECT_THAT(player.heard().back().path, HasSubstr("soundefx/winner/"));
    EXPECT_EQ(player.heard().back().channel, channel::celebration);

    // The locked trophy there lies behind the one that is out.
    tapTrophy(player, 7, 0ms);
    // Nothing has been waited for since the tap, so the winner's sound must stop and the sound of
    // going away start at that same moment.
    EXPECT_EQ(player.playing(channel::celebration), "");
    EXPECT_TRUE(isNamed(player.playing(channel::song), "trophyAway.mp3"));
    player.wait(500ms);
    expectAtHome(player, 1);
    EXPECT_FALSE(player.seesText("Done"));
}

TEST(TrophyCase, NoTrophyIsLeftPartOfTheWayHoweverFastTheTaps) {
    Player player{caseWith({1, 4, 9})};
    // The taps come 100 ms apart, while a trophy needs 450 ms to come out. The first two are
    // overtaken on their way and must still end up at home, with only the last one out.
    for (const int number : {1, 4, 9}) tapTrophy(player, number);
    player.wait(1s);
    expectAtHome(player, 1);
    expectAtHome(player, 4);
    EXPECT_TRUE(player.seesPicture("trophy9.png"));

    tapTrophy(player, 4);
    // Trophy 4 is only 100 ms on its way here. A tap on a locked trophy puts it home at once, not
    // at the end of a movement, so that the help opens over a grid in order.
    tapTrophy(player, 8, 0ms);
    for (const int number : {1, 4, 9}) expectAtHome(player, number);
    player.wait(1s);
    EXPECT_TRUE(player.seesPicture("trophy8help.jpg"));
    expectAtHome(player, 4);
    // Each trophy here was sent home by a tap on another one, which makes no sound of going away.
    EXPECT_EQ(player.timesHeard("trophyAway.mp3"), 0);
}

TEST(TrophyCase, OfTwoTapsAtOnceTheLaterWinsSoThatNoTrophyCoversTheHelp) {
    Player player{caseWith({1})};
    tapTrophy(player, 8, 0ms);
    // This tap follows the one on the locked trophy with no time between. The help that was about
    // to open must give way, in picture and in speech.
    tapTrophy(player, 1, 1s);
    EXPECT_TRUE(player.seesPicture("trophy1.png"));
    EXPECT_FALSE(player.seesText("Done"));

    tapTrophy(player, 8, 0ms);
    tapTrophy(player, 5, 1s);
    EXPECT_TRUE(player.seesPicture("trophy5help.jpg"));
    EXPECT_EQ(player.timesHeard("trophy8help.mp3"), 0);
}

TEST(TrophyCase, TheSongsTrophySingsOnlyWhenTheMusicIsOn) {
    for (const bool musicOn : {true, false}) {
        Player player{caseWith({5}, [=](Settings& settings) {
            settings.musicOn = musicOn;
            // The two settings are always opposite here, so music for the games only is shown not
            // to be enough for the song.
            settings.musicGameOnly = !musicOn;
        })};
        tapTrophy(player, 5);
        EXPECT_EQ(player.playing(channel::celebration), musicOn ? "assets/audio/abcsongs/MerrowSong.mp3" : "");
    }
}

TEST(TrophyCase, TheRobotAndTheChickDashOffAtEveryOuting) {
    for (const auto& [number, mascot, sound] :
         {std::tuple{10, "robot.png", "robotsounds/007.mp3"}, std::tuple{12, "chick1scubasprite.png", "bugrun1.mp3"}}) {
        Player player{caseWith({number})};
        // The second outing shows that the mascot is put back: it must be out of sight before the
        // tap and run the same way again.
        for (int outing = 0; outing < 2; ++outing) {
            EXPECT_FALSE(player.seesPicture(mascot));
            tapTrophy(player, number, 200ms);
            // Positive when the mascot has moved to the left of the trophy's place: about 195
            // after 200 ms.
            const float gone = gridPlace(player, number).x - player.findPicture(mascot).value_or(Sight{}).centre().x;
            EXPECT_NEAR(gone, 195, 15);
            EXPECT_TRUE(isNamed(player.playing(channel::speech), sound));
            EXPECT_EQ(player.playing(channel::celebration), "");
            player.wait(2s);
            // The tap in the middle sends the trophy home, and half a second lets it arrive before
            // the next outing.
            player.tap(player.centre());
            player.wait(500ms);
        }
    }
}

TEST(TrophyCase, LeavingEndsWhateverWasUnderWay) {
    for (const int number : {10, 12, 1}) {
        // The stays fall right at the press, on the way out, and after the 450 ms that the way
        // takes. Trophies 10 and 12 bring their mascots and the locked 1 its help, so any of these
        // left behind would add to the count of pictures.
        for (const Duration stay : {Duration{}, Duration{300ms}, Duration{700ms}}) {
            Player player{caseWith({10, 12})};
            const std::size_t atRest = player.pictures().size();
            player.press(gridPlace(player, number));
            player.wait(stay);
            leaveAndReturn(player);
            EXPECT_EQ(player.pictures().size(), atRest);
            EXPECT_NEAR(player.findPicture("trophy10on.png").value_or(Sight{}).bounds.size().width, 148, 0.1);
        }
    }
}

TEST(TrophyCase, ATrophyThatWasTakenAwayAnswersAsALockedOne) {
    Player player{caseWith({1})};
    tapTrophy(player, 1, 1s);
    // The trophy is out when its status is lost. The return to the scene has to read the settings
    // anew, or the tap would bring it out again.
    player.app().mydataG.settings.reset();
    leaveAndReturn(player);
    tapTrophy(player, 1);
    EXPECT_TRUE(player.seesPicture("trophy1help.jpg"));
}

} // namespace
} // namespace pellumire
