/*
 * Presses the back key once in every scene of the table but two and compares where the app ends up
 * with a map of expected parents. A second test checks the two things that change the answer: the
 * music setting and the flag that disables the key.
 */
#include "scene_table.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace pellumire {
namespace {

TEST(BackKey, LeadsFromEverySceneToItsParentOrEndsTheApp) {
    // The names are split at whitespace, so a literal continued on the next line needs its
    // trailing space, or two scene names would merge into one.
    const std::map<std::string, std::string> childrenOf{
        {"charmenu", "bookmenu alphabetmenu trophies settingsmenu"},
        {"bookmenu", "bookA bookE bookI bookO bookU bookalphabet lettermatch lettermatchhard bookalphabetlevel4"},
        {"alphabetmenu", "gameconcmenu balloonpopmenu alphabetsongmenu Skyletters.start Skyletters.restart"},
        {"settingsmenu", "creditspage"},
        {"gameconcmenu", "gameconc"},
        {"alphabetsongmenu", "alphabetsongasian alphabetsongbeatbox alphabetsongworld alphabetsongpiano"},
        {"balloonpopmenu", "balloonpop balloonpop2 balloonpop3 balloonpopwinner1 balloonpopwinner2 balloonpopwinner3 "
                           "balloonpopwinner4 balloonpopwinner5 balloonpopwinner6 balloonpopwinner7"},
        {"Skyletters.restart", "Skyletters.level1 Skyletters.level2 Skyletters.level3 Skyletters.level4 "
                               "Skyletters.level5 Skyletters.level6 Skyletters.winner1 Skyletters.winner2 "
                               "Skyletters.winner3 Skyletters.winner4 Skyletters.winner5 Skyletters.winner6"},
    };
    std::map<std::string, std::string> expected;
    // Ending the app is the default, so a scene new to the table must do that until it is listed
    // under a parent. The parents are filled in afterwards because they overwrite this default.
    for (const SceneEntry& scene : sceneTable()) expected[scene.name] = "the end";
    expected.erase("parentalgate");
    expected.erase("trophywinner");
    for (const auto& [parent, children] : childrenOf) {
        std::istringstream names{children};
        for (std::string child; names >> child;) expected[child] = parent;
    }

    for (const auto& [scene, destination] : expected) {
        Player player{{.scene = scene}};
        player.pressBack();
        EXPECT_EQ(player.exitRequested() ? "the end" : player.scene(), destination) << scene;
        // One log line means that the starting scene was entered once and that back did not lead
        // through it again.
        EXPECT_EQ(player.timesLogged("current scene is " + scene), 1);
    }
}

TEST(BackKey, LeadsToTheSilentMenuWithoutMusicAndNowhereWhileAGameHoldsIt) {
    Player player{{.scene = "trophies", .progress = [](Settings& settings) { settings.musicOn = false; }}};
    player.app().mydataG.disableNativeBack = true;
    player.pressBack();
    EXPECT_EQ(player.scene(), "trophies");
    player.app().mydataG.disableNativeBack = false;
    player.pressBack();
    EXPECT_EQ(player.scene(), "charmenuquiet");
}

} // namespace
} // namespace pellumire
