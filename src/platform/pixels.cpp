#include "platform/pixels.h"

#include "platform/owned.h"

#include <SDL_image.h>

#include <algorithm>

namespace pellumire {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::ptrdiff_t bytesPerPixel = 4;
constexpr std::ptrdiff_t alphaByte = 3;
// Clear pixels left around the piece, so that its edge stays soft when it is filtered and halved.
constexpr int margin = 4;

const std::uint8_t* pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch + x * bytesPerPixel;
}

SDL_Rect paintedPartOf(const SDL_Surface& surface, const SDL_Rect& area) {
    SDL_Rect painted{};
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto isClear = [&](int x) { return pixelAt(surface, x, y)[alphaByte] == 0; };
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
    pixels.rgba.reserve(static_cast<std::size_t>(painted.w * bytesPerPixel * painted.h));
    for (int y = painted.y; y < painted.y + painted.h; ++y) {
        const std::uint8_t* row = pixelAt(surface, painted.x, y);
        pixels.rgba.insert(pixels.rgba.end(), row, row + painted.w * bytesPerPixel);
    }
    for (auto pixel = pixels.rgba.begin(); pixel != pixels.rgba.end(); pixel += bytesPerPixel) {
        const int alpha = pixel[alphaByte];
        if (alpha == 255) continue;
        pixels.opaque = false;
        for (int i = 0; i < alphaByte; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
    }
    return pixels;
}

Pixels Pixels::halved() const {
    Pixels half{.width = (width + 1) / 2, .height = (height + 1) / 2, .place = place, .opaque = opaque};
    half.rgba.resize(static_cast<std::size_t>(half.width * bytesPerPixel * half.height));
    auto out = half.rgba.begin();
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t* upper = rgba.data() + y * bytesPerPixel * width;
        const std::uint8_t* lower = rgba.data() + std::min(y + 1, height - 1) * bytesPerPixel * width;
        for (int x = 0; x < width; x += 2) {
            const auto a = x * bytesPerPixel;
            const auto b = std::min(x + 1, width - 1) * bytesPerPixel;
            for (int i = 0; i < bytesPerPixel; ++i) {
                *out++ = static_cast<std::uint8_t>((upper[a + i] + upper[b + i] + lower[a + i] + lower[b + i] + 2) / 4);
            }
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
