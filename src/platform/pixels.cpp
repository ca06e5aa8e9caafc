#include "platform/pixels.h"

#include "platform/owned.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>

namespace pellumire {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Clear pixels left around the piece, so that its edge stays soft when it is filtered and halved.
constexpr int margin = 4;

const Pixel* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<const Pixel*>(surface.pixels) +
           std::ptrdiff_t{y} * surface.pitch / std::ptrdiff_t{sizeof(Pixel)};
}

/// Sums two channels at a time, in the halves of a word.
Pixel meanOf(const std::array<Pixel, 4>& four) {
    constexpr std::uint32_t everyOtherByte = 0x00ff00ff;
    std::uint32_t even = 0x00020002;
    std::uint32_t odd = even;
    for (const auto word : std::bit_cast<std::array<std::uint32_t, 4>>(four)) {
        even += word & everyOtherByte;
        odd += word >> 8 & everyOtherByte;
    }
    return std::bit_cast<Pixel>((even >> 2 & everyOtherByte) | (odd >> 2 & everyOtherByte) << 8);
}

SDL_Rect paintedPartOf(const SDL_Surface& surface, const SDL_Rect& area) {
    SDL_Rect painted{};
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto isClear = [row = rowOf(surface, y)](int x) { return row[x].alpha == 0; };
        int first = area.x;
        int last = area.x + area.w - 1;
        while (first <= last && isClear(first)) ++first;
        if (first > last) continue;
        while (isClear(last)) --last;
        const SDL_Rect run{first - margin, y - margin, last - first + 1 + 2 * margin, 1 + 2 * margin};
        SDL_UnionRect(&painted, &run, &painted);
    }
    SDL_Rect inside{};
    return SDL_IntersectRect(&painted, &area, &inside) == SDL_TRUE ? inside : SDL_Rect{};
}

float fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

Pixels Pixels::cut(const SDL_Surface& surface, int left, int top, int width, int height) {
    const SDL_Rect painted = paintedPartOf(surface, {left, top, width, height});
    Pixels pixels{.width = painted.w,
                  .height = painted.h,
                  .place = {fraction(painted.x - left, width), fraction(painted.y - top, height),
                            fraction(painted.x + painted.w - left, width),
                            fraction(painted.y + painted.h - top, height)},
                  .opaque = true};
    pixels.rgba.reserve(static_cast<std::size_t>(painted.w) * static_cast<std::size_t>(painted.h));
    for (int y = painted.y; y < painted.y + painted.h; ++y) {
        const Pixel* row = rowOf(surface, y) + painted.x;
        pixels.rgba.insert(pixels.rgba.end(), row, row + painted.w);
    }
    for (Pixel& pixel : pixels.rgba) {
        if (pixel.alpha == 255) continue;
        pixels.opaque = false;
        const auto faded = [&](int value) { return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255); };
        pixel =
            pixel.alpha == 0 ? Pixel{} : Pixel{faded(pixel.red), faded(pixel.green), faded(pixel.blue), pixel.alpha};
    }
    return pixels;
}

Pixels Pixels::halved() const {
    Pixels half{.width = (width + 1) / 2, .height = (height + 1) / 2, .place = place, .opaque = opaque};
    half.rgba.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height));
    Pixel* out = half.rgba.data();
    for (int y = 0; y < height; y += 2) {
        const Pixel* upper = rgba.data() + std::ptrdiff_t{y} * width;
        const Pixel* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int next = std::min(x + 1, width - 1);
            *out++ = meanOf({upper[x], upper[next], lower[x], lower[next]});
        }
    }
    return half;
}

std::vector<Pixels> decodeCells(const Asset& file, Size cellSize) {
    Surface surface{IMG_Load_RW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1)};
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    const int width = cellSize.width > 0 ? static_cast<int>(cellSize.width) : surface->w;
    const int height = cellSize.height > 0 ? static_cast<int>(cellSize.height) : surface->h;
    std::vector<Pixels> cells;
    for (int top = 0; top + height <= surface->h; top += height) {
        for (int left = 0; left + width <= surface->w; left += width) {
            cells.push_back(Pixels::cut(*surface, left, top, width, height));
        }
    }
    return cells;
}

} // namespace pellumire
