/*
 * Starts SDL's video, opens the window on it, and turns failures to do so into exceptions.
 * `video_` is declared before `window_`, so SDL is up before the window is made and shuts down
 * after it is destroyed, also when the window's constructor throws.
 */
#include "platform/window.h"

#include <stdexcept>
#include <string>

namespace pellumire {
namespace {

// Reads SDL's latest error, so call it before any other SDL call can replace that.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // The override priority wins even over a driver named in the environment. Hints for the
        // driver must be set before `SDL_Init`.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // A finger must not also arrive as a mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display");

    // Finding no display, SDL falls back to an invisible one without a word.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // An invisible driver is accepted only if it was asked for by name, by the hint above or in
    // the environment.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (chosen == nullptr || driver != chosen)) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here.
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Window(const WindowDef& def) : video_(def.offscreen), fullScreen_(!def.size) {
    // This size stands if the display does not tell its bounds.
    SDL_Rect bounds{0, 0, 960, 640};
    if (def.size) {
        bounds = {0, 0, static_cast<int>(def.size->width), static_cast<int>(def.size->height)};
    } else {
        SDL_GetDisplayBounds(0, &bounds);
    }
    const Uint32 kind = fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    window_.reset(SDL_CreateWindow("Pellumire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, bounds.w, bounds.h,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | kind));
    if (!window_) fail("the window cannot be opened");
    // Nothing is typed here, and a tablet would bring up its keyboard.
    SDL_StopTextInput();
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// A window of 960 by 640 points on a screen of double density gives 1920 by 1280.
Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::fillScreen() {
    if (fullScreen_) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace pellumire
