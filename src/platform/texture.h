#pragma once

#include "engine/color.h"
#include "platform/owned.h"
#include "platform/pixels.h"

#include <SDL.h>

#include <string>

namespace pellumire {

/// Every colour that reaches SDL is premultiplied by its opacity.
SDL_Color premultiplied(Color color);
SDL_BlendMode blendModeFor(Blend blend);

/// Pixels that move to the graphics device when they are first drawn.
class Texture {
public:
    explicit Texture(Pixels pixels) : pixels_(std::move(pixels)) {}

    std::size_t bytes() const { return std::size_t{4} * static_cast<std::size_t>(pixels_.width * pixels_.height); }
    /// `toScreen` places the unit square of the whole picture, in pixels.
    void draw(SDL_Renderer* renderer, const Transform& toScreen, Color tint, Blend blend);
    /// Why the pixels could not be moved to the graphics device at the latest try; they are tried again at the next
    /// draw.
    const std::string& failure() const { return failure_; }

private:
    Pixels pixels_;
    std::string failure_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
};

} // namespace pellumire
