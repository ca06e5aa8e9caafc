/*
 * Turns one SDL event into at most one call on the engine. Mouse and finger events meet in one
 * lambda, which takes a position as fractions of the window and maps it back through the content's
 * transform. Nothing is remembered between calls, so each event is judged alone.
 */
#include "platform/input.h"

#include "engine/engine.h"

#include <SDL.h>

#include <limits>

namespace pellumire {
namespace {

constexpr FingerId mouseFinger = std::numeric_limits<FingerId>::min();

Key keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_VOLUMEUP: return Key::volumeUp;
    case SDLK_VOLUMEDOWN: return Key::volumeDown;
    default: return Key::other;
    }
}

} // namespace

void forwardEvent(const SDL_Event& event, Size window, Engine& engine) {
    const auto touch = [&](FingerId id, TouchPhase phase, float across, float down) {
        const ContentArea& content = engine.content();
        engine.touch(id, phase, content.toScreen().undo({across * content.screen.width, down * content.screen.height}));
    };
    const auto mouse = [&](TouchPhase phase, const auto& at) {
        // SDL also makes mouse events out of touches. They are dropped, since the finger events
        // already report the same touch.
        if (at.which == SDL_TOUCH_MOUSEID) return;
        // At x 320 in a window 1280 wide, this is 0.25, which on a content screen 2560 wide
        // becomes 640 before the transform is undone.
        touch(mouseFinger, phase, static_cast<float>(at.x) / window.width, static_cast<float>(at.y) / window.height);
    };
    const auto click = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT) mouse(phase, event.button);
    };
    const auto finger = [&](TouchPhase phase) {
        // A touchpad's fingers are nowhere on the screen: they steer the mouse.
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
        touch(event.tfinger.fingerId, phase, event.tfinger.x, event.tfinger.y);
    };
    const auto key = [&](KeyPhase phase) {
        // A key held down repeats its event; only the first press passes.
        if (event.key.repeat == 0) engine.key({keyFor(event.key.keysym.sym), phase});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return click(TouchPhase::began);
    // Passed on with no button held too, so a move can come without a beginning.
    case SDL_MOUSEMOTION: return mouse(TouchPhase::moved, event.motion);
    case SDL_MOUSEBUTTONUP: return click(TouchPhase::ended);
    case SDL_FINGERDOWN: return finger(TouchPhase::began);
    case SDL_FINGERMOTION: return finger(TouchPhase::moved);
    case SDL_FINGERUP: return finger(TouchPhase::ended);
    case SDL_KEYDOWN: return key(KeyPhase::down);
    case SDL_KEYUP: return key(KeyPhase::up);
    case SDL_APP_WILLENTERBACKGROUND: return engine.systemEvent(SystemEvent::suspend);
    case SDL_APP_DIDENTERFOREGROUND: return engine.systemEvent(SystemEvent::resume);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.systemEvent(SystemEvent::suspend);
        // A window that was maximised before it was minimised comes back as maximised.
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
            // Maximising a window that was not minimised leads here too, so a resume can come with
            // no suspend before it.
            engine.systemEvent(SystemEvent::resume);
        }
        return;
    default: return;
    }
}

} // namespace pellumire
