#pragma once

#include "engine/geometry.h"
#include "engine/platform.h"
#include "platform/workers.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace pellumire {

/// Nothing in the app is drawn much under an eighth of its size in its file, which is three halvings.
inline constexpr std::size_t mostHalvings = 3;

struct Pixel {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
};

/// Leaves the pixels that a vector makes room for as they are, since they are written over at once.
template <class Value> struct Unset : std::allocator<Value> {
    template <class Other> struct rebind { using other = Unset<Other>; };

    Unset() = default;
    template <class Other> explicit Unset(const Unset<Other>& /*other*/) noexcept {}

    template <class Other, class... Arguments> void construct(Other* place, Arguments&&... arguments) {
        if constexpr (sizeof...(Arguments) == 0) {
            ::new (static_cast<void*>(place)) Other;
        } else {
            ::new (static_cast<void*>(place)) Other(std::forward<Arguments>(arguments)...);
        }
    }
};

using PixelRows = std::vector<Pixel, Unset<Pixel>>;

/// A piece of a picture with its alpha premultiplied, without the clear border around it.
struct Pixels {
    int width = 0;
    int height = 0;
    PixelRows rgba;
    /// Where the piece lies in the whole, which runs from 0 to 1.
    Rect place;
    bool opaque = false;

    /// The painted part of a surface of straight RGBA32, which this premultiplies.
    static Pixels ofSurface(SDL_Surface& surface);
    /// The painted part of an area of these pixels, which is the whole that it is placed in. The area's edges may
    /// fall between pixels: those whose centres are inside it are its own.
    Pixels cut(const Rect& area) const;
    /// Each pixel is the mean of four, so thin outlines fade instead of breaking up.
    Pixels halved() const;
};

struct Cells {
    /// Row by row.
    std::vector<Pixels> pieces;
    /// Of a whole cell, in the file's pixels and in the pieces'.
    float fileWidth = 0;
    float width = 0;
};

/// The cells of a sprite sheet, or a whole picture as one cell; none if the file is damaged. The size of a cell is
/// in the drawing's units. Each is shrunk to just no narrower than `width` pixels, and to no more halvings than
/// `mostHalvings` smaller than in the file. Safe on any thread. Throws `std::bad_alloc` when a band that is not
/// damaged cannot be decoded now, for want of memory.
Cells decodeCells(std::string_view file, Size cellSize, float width, Workers& workers);

} // namespace pellumire
