/*
 * SDL events are made by hand and forwarded to the engine, to see which become touches, where they
 * land and when the engine is suspended. The option tests need no window: they read a command
 * line, or expect it to be refused.
 */
#include "platform/input.h"
#include "platform/options.h"
#include "platform/window.h"
#include "support/stage.h"

#include <SDL.h>

namespace pellumire {
namespace {

using testing::ElementsAre;

class Input : public Stage {
protected:
    Window window{{.size = Size{1000, 320}, .offscreen = true}};

    void send(const SDL_Event& event) { forwardEvent(event, window.size(), engine()); }
    void sendWindow(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
};

TEST_F(Input, MouseAndFingersArriveOnceEachInContentUnits) {
    // Two pixels to the point, and 520 units of margin on either side.
    engine().resizeScreen({2000, 640});
    visit().onTouch([&](const Touch& touch) {
        events.push_back(std::to_string(static_cast<int>(touch.phase)) + " at " +
                         std::to_string(std::lround(touch.position.x)));
        return true;
    });
    // Neither a move with no button down nor the right button starts a touch.
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 10}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 10}});
    // 260 points are 520 pixels, which less the margin of 520 gives 0. The finger at half the
    // width is at 1000, giving 480, and the release at 310 gives 100.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 260}});
    send({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5F}});
    // SDL makes this mouse event from the finger, so passing it on would count one touch twice.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .x = 500}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 310}});
    // The finger is still down, so minimizing has to cancel its touch: the "3 at 480" below.
    sendWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_THAT(events, ElementsAre("0 at 0", "0 at 480", "2 at 100", "3 at 480"));
    EXPECT_TRUE(engine().suspended());
    sendWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine().suspended());
}

TEST(Options, AreReadOrRefused) {
    const Options options = parseOptions({"--window", "1280x720", "--documents", "here"});
    EXPECT_EQ(options.window, (Size{1280, 720}));
    EXPECT_EQ(options.documents, "here");
    // Each size breaks one rule: a number missing, something left over, zero, negative, or too
    // large to hold.
    for (const char* size : {"", "1280", "x720", "1280x720x3", "0x0", "-960x640", "99999999999x640"}) {
        EXPECT_THROW(parseOptions({"--window", size}), BadOption) << size;
    }
    EXPECT_THROW(parseOptions({"--documents"}), BadOption);
}

} // namespace
} // namespace pellumire
