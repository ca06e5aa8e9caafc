#pragma once

#include "engine/geometry.h"
#include "engine/platform.h"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace pellumire {

struct Pixel {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
};

/// A piece of a picture with its alpha premultiplied, without the clear border around it.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Pixel> rgba;
    /// Where the piece lies in the whole, which runs from 0 to 1.
    Rect place;
    bool opaque = false;

    /// Cuts an area out of a surface that holds straight RGBA bytes.
    static Pixels cut(const SDL_Surface& surface, int left, int top, int width, int height);
    /// Each pixel is the mean of four, so thin outlines fade instead of breaking up.
    Pixels halved() const;
};

/// The cells of a sprite sheet row by row, or a whole picture as one cell; none if the file is damaged.
/// Safe on any thread.
std::vector<Pixels> decodeCells(const Asset& file, Size cellSize);

} // namespace pellumire
