/*
 * Checks what the app settles at start: the layout taken from the screen, the console lines, and
 * whether the settings let game music play. Each case starts a new player with an empty scene
 * name, so no case inherits another's state.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace pellumire {
namespace {

using testing::ElementsAre;

TEST(StartUp, TheScreensShapeDecidesTheContentWidthAndTheCorner) {
    struct Case {
        Size screen;
        float deviceW;
        float bbposX;
    };
    // The corner moves from 80 to 50 between the ratios 1650/960, about 1.719, and 1720/1000,
    // which is 1.72. The content width is still 960 there and grows only for the 16:9 screen. The
    // height and bbposY are the same for every shape.
    for (const auto& [screen, deviceW, bbposX] : {Case{{1024, 768}, 960, 80},
                                                  {{1280, 800}, 960, 80},
                                                  {{1650, 960}, 960, 80},
                                                  {{1720, 1000}, 960, 50},
                                                  {{1920, 1080}, 1062, 50}}) {
        const Player player{{.scene = "", .screen = screen}};
        const MyDataG& state = player.app().mydataG;
        EXPECT_EQ(std::tuple(state.deviceW, state.deviceH, state.bbposX, state.bbposY),
                  std::tuple(deviceW, 640, bbposX, 590))
            << screen.width;
    }
}

TEST(StartUp, SystemEventsAndDebugModeOnlyWriteTheirLines) {
    Player player{{.scene = "", .progress = [](Settings& settings) { settings.debugOn = true; }}};
    player.suspend();
    // The second suspend in a row must add no line, so the console shows just one.
    player.suspend();
    player.resume();
    EXPECT_THAT(player.console(), ElementsAre("debug mode is on", "start", "app suspended", "app resumed"));
}

TEST(StartUp, GameMusicPlaysInEveryModeButOff) {
    struct Case {
        Flag musicOn;
        Flag musicGameOnly;
        bool plays;
    };
    // The last case leaves both flags unset, which must count as off.
    for (const Case& mode : {Case{true, false, true}, {false, true, true}, {false, false, false}, {{}, {}, false}}) {
        Player player{{.scene = "", .progress = [&](Settings& settings) {
                           settings = {.musicOn = mode.musicOn, .musicGameOnly = mode.musicGameOnly};
                       }}};
        player.app().sfx.playmusic(player.app().sfx.clocktick);
        player.wait(10s);
        EXPECT_EQ(!player.playing(channel::gameMusic).empty(), mode.plays);
    }
}

} // namespace
} // namespace pellumire
