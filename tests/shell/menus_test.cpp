/*
 * Plays through the loading scenes, the two main menus and the games menu, and checks where each
 * leads. A test makes a `Player`, with a starting scene and settings of its own where they matter,
 * taps or presses back, and lets time pass. It then looks at the scene, the sounds and the app's
 * state.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace pellumire {
namespace {

using testing::ElementsAre;

TEST(LoadingChain, EndsInTheMusicModesMenuWithItsScenesBuiltAndItsTickStopped) {
    struct Case {
        Flag musicOn;
        Flag musicGameOnly;
        std::string menu;
    };
    // A flag can be true, false or unset. `musicOn` left unset must lead to the same menu as true;
    // when it is false the quiet menu comes, whether `musicGameOnly` is true or not.
    for (const Case& mode : {Case{true, false, "charmenu"},
                             {false, true, "charmenuquiet"},
                             {false, false, "charmenuquiet"},
                             {{}, {}, "charmenu"}}) {
        Player player{{.progress = [&](Settings& settings) {
            settings = {.musicOn = mode.musicOn, .musicGameOnly = mode.musicGameOnly};
        }}};
        ASSERT_TRUE(player.waitForScene("mainload4"));
        EXPECT_TRUE(player.hears("loadingscreensound.mp3"));
        ASSERT_TRUE(player.waitForScene(mode.menu));
        EXPECT_NEAR(toSeconds(player.now()), 2.1, 0.1);

        EXPECT_FALSE(player.hears("loadingscreensound.mp3"));
        EXPECT_EQ(player.hears("HarmonicaBeats2.mp3"), mode.menu == "charmenu");
        EXPECT_EQ(player.timesLogged("Channel 3 is active.  Will stop it now"), 1);
        const Tracking& built = player.app().mydataG.tracking;
        EXPECT_TRUE(built.trophymenu && built.bookmenucreated && built.balloonpopmenucreated && built.charmenucreated);
    }
}

TEST(MainMenus, LeadWhereTheirButtonsSayAndTakeOnlyTheFirstOfTwoQuickPresses) {
    for (const char* menu : {"charmenu", "charmenuquiet"}) {
        for (const auto& [label, scene] :
             {std::pair{"Games", "alphabetmenu"}, {"Books", "bookmenu"}, {"Trophies", "trophies"}}) {
            Player player{{.scene = menu}};
            player.tapText(label);
            // The test does not wait between the two taps, so this one must be ignored and no exit
            // requested.
            player.tapPicture("exitbuttonnew.png");
            player.wait(200ms);
            EXPECT_EQ(player.scene(), scene);
            EXPECT_FALSE(player.exitRequested());
            EXPECT_FALSE(player.hears("HarmonicaBeats2.mp3") || player.hears("loadingscreensound.mp3"));
        }
        // Pressed alone, the same button does exit, so the check above cannot pass merely because
        // the button is dead.
        Player player{{.scene = menu}};
        player.tapPicture("exitbuttonnew.png");
        player.wait(150ms);
        EXPECT_TRUE(player.exitRequested());
    }
}

TEST(MainMenus, LockedGamesShowTheLockAndDoNothing) {
    for (const char* menu : {"charmenu", "charmenuquiet"}) {
        // Unset must count as locked, the same as true.
        for (const Flag locked : {Flag{true}, Flag{}}) {
            Player player{{.scene = menu, .progress = [&](Settings& settings) { settings.gamesLocked = locked; }}};
            player.tapPicture("lock.png");
            player.wait(1s);
            EXPECT_EQ(player.scene(), menu);
            EXPECT_EQ(player.timesHeard("knife-26.mp3"), 0);
        }
    }
}

TEST(GamesMenu, EachCloudOpensItsGameAndAnUnbuiltBalloonMenuIsWaitedForWithTheCue) {
    // Starting here passes over the loading chain, so the balloon menu has yet to be built.
    Player player{{.scene = "alphabetmenu"}};
    player.tapPicture("cloudbutton2.png");
    player.wait(500ms);
    EXPECT_TRUE(player.hears("loadingscreensound.mp3"));
    EXPECT_EQ(player.scene(), "alphabetmenu");
    ASSERT_TRUE(player.waitForScene("balloonpopmenu", 1500ms));

    std::vector<std::string> opened;
    for (const std::string cloud : {"1", "2", "3", "4"}) {
        // Leaves whatever was opened last, which is the balloon menu the first time round. Cloud 2
        // gets only 50 ms in this loop, as its menu is built by now.
        player.pressBack();
        player.tapPicture("cloudbutton" + cloud + ".png");
        player.wait(50ms);
        opened.push_back(player.scene());
    }
    EXPECT_THAT(opened, ElementsAre("alphabetsongmenu", "balloonpopmenu", "Skyletters.start", "gameconcmenu"));
    player.pressBack();
    player.tapPicture("backbutton.png");
    EXPECT_TRUE(player.waitForScene("charmenu", 100ms));
}

TEST(GamesMenu, DiscardsTheSongsOnTheWayBackFromTheirMenu) {
    Player player{{.scene = "alphabetsongworld"}};
    player.pressBack();
    // Going back from the songs keeps them; only the second step back, out of their menu, removes
    // the scene.
    EXPECT_TRUE(player.app().mydataG.tracking.alphabetsongworld);
    player.pressBack();
    EXPECT_EQ(player.app().engine.scenes().find("alphabetsongworld"), nullptr);
}

} // namespace
} // namespace pellumire
