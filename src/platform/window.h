#pragma once

#include "engine/geometry.h"
#include "platform/owned.h"

#include <SDL.h>

#include <optional>

namespace pellumire {

struct WindowDef {
    /// Full screen without one.
    std::optional<Size> size;
    /// Needs no display; for screenshots.
    bool offscreen = false;
};

class Window {
public:
    /// Throws when there is no display.
    explicit Window(const WindowDef& def);

    SDL_Window& handle() const { return *window_; }
    /// In points, as the mouse counts.
    Size size() const;
    /// In pixels, which on a dense screen are more than its points.
    Size pixelSize() const;
    /// Does nothing to a window that was given a size.
    void fillScreen();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    bool fullScreen_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
};

} // namespace pellumire
