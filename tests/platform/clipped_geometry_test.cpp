#include "platform/clipped_geometry.h"
#include "platform/owned.h"
#include "platform/window.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace pellumire {
namespace {

constexpr int side = 256;

struct Shape {
    const char* name;
    std::vector<SDL_Vertex> corners;
};

/// With the texture laid over the screen, or at `place` in it.
SDL_Vertex at(float x, float y, SDL_FPoint place = {-1, -1}) {
    return {{x, y}, {255, 255, 255, 255}, place.x < 0 ? SDL_FPoint{x / side, y / side} : place};
}

/// A square turned by `degrees` about the middle of the screen.
Shape turned(float degrees, float half) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    std::vector<SDL_Vertex> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const float towards = angle + (static_cast<float>(corner) * std::numbers::pi_v<float> / 2);
        corners.push_back(at(128 + (half * std::cos(towards)), 128 + (half * std::sin(towards))));
    }
    return {"turned", corners};
}

/// Draws a texture with a different colour at every pixel, so that a texture place found wrongly shows, with the
/// app's own renderer.
class Cutting : public testing::Test {
protected:
    Cutting() {
        const Owned<SDL_Surface, SDL_FreeSurface> pattern{
            SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32)};
        auto* pixels = static_cast<Uint8*>(pattern->pixels);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                Uint8* pixel = pixels + (y * pattern->pitch) + (x * 4);
                pixel[0] = static_cast<Uint8>(x);
                pixel[1] = static_cast<Uint8>(y);
                pixel[2] = static_cast<Uint8>((x * 7) ^ (y * 3));
                pixel[3] = 255;
            }
        }
        texture_.reset(SDL_CreateTextureFromSurface(renderer_.get(), pattern.get()));
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        // As the app's pictures are filtered: nearest, a place a hair away could be the next texel.
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    /// The screen after the shape is drawn in the areas, over grey.
    std::vector<Uint8> drawn(const Shape& shape, const std::vector<SDL_Rect>& areas, double* filled = nullptr) {
        SDL_SetRenderDrawColor(renderer_.get(), 100, 100, 100, 255);
        SDL_RenderClear(renderer_.get());
        const double pixels = geometry_.addPolygon(shape.corners, areas);
        if (filled != nullptr) *filled = pixels;
        geometry_.draw(renderer_.get(), texture_.get());
        std::vector<Uint8> screen(std::size_t{side} * side * 4);
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, screen.data(), side * 4);
        return screen;
    }

    Window window_{{.size = Size{side, side}, .offscreen = true}};
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_{
        SDL_CreateRenderer(&window_.handle(), -1, SDL_RENDERER_ACCELERATED)};
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    ClippedGeometry geometry_;
};

/// Touching areas that tile the screen unevenly: cells of 32 pixels, and the last row and column split again.
std::vector<SDL_Rect> tiles() {
    std::vector<SDL_Rect> areas;
    for (int y = 0; y < 224; y += 32) {
        for (int x = 0; x < 224; x += 32) areas.push_back({x, y, 32, 32});
    }
    for (int x = 0; x < 224; x += 32) areas.insert(areas.end(), {{x, 224, 32, 13}, {x, 237, 32, 19}});
    areas.insert(areas.end(), {{224, 0, 7, 256}, {231, 0, 25, 256}});
    return areas;
}

int worstDifference(const std::vector<Uint8>& one, const std::vector<Uint8>& other) {
    int worst = 0;
    for (std::size_t i = 0; i < one.size(); ++i) worst = std::max(worst, std::abs(one[i] - other[i]));
    return worst;
}

TEST_F(Cutting, APolygonCutToTouchingAreasIsDrawnAsItIsWhole) {
    const std::vector<Shape> shapes{
        turned(23, 90),
        turned(45, 120),
        {"on the cells' edges", {at(32, 32), at(192, 32), at(192, 160), at(32, 160)}},
        {"a sliver across the cells", {at(3.5F, 10), at(250, 200.25F), at(249, 201)}},
        {"a corner on an edge", {at(64, 10), at(140, 96), at(64, 182), at(20, 96)}},
        {"past the screen", {at(-40, -30, {0, 0}), at(300, 20, {1, 0.1F}), at(120, 290, {0.5F, 1})}},
    };
    const std::vector<SDL_Rect> screen{{0, 0, side, side}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // A cut edge has its texture places found again, and may round to the next value.
        EXPECT_LE(worstDifference(drawn(shape, tiles()), drawn(shape, screen)), 1);
    }
}

TEST_F(Cutting, NothingIsDrawnOutsideTheAreasAndTheFillCountsTheBoundsInEach) {
    const Shape shape = turned(30, 100);
    const std::vector<Uint8> whole = drawn(shape, {{0, 0, side, side}});
    const std::vector<SDL_Rect> areas{{0, 0, 64, 64}, {100, 100, 50, 30}, {200, 120, 56, 136}};
    double filled = 0;
    const std::vector<Uint8> cut = drawn(shape, areas, &filled);
    // Its corners lie 100 pixels from the middle, so its bounds reach 100 cos(30) from it each way.
    const double low = 128 - (100 * std::cos(std::numbers::pi / 6));
    const double high = 128 + (100 * std::cos(std::numbers::pi / 6));
    EXPECT_NEAR(filled, ((64 - low) * (64 - low)) + (50 * 30) + ((high - 200) * (high - 120)), 0.01);

    int outside = 0;
    int inside = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::size_t pixel = ((static_cast<std::size_t>(y) * side) + static_cast<std::size_t>(x)) * 4;
            const SDL_Point point{x, y};
            const bool inArea =
                std::ranges::any_of(areas, [&](const SDL_Rect& area) { return SDL_PointInRect(&point, &area); });
            const auto here = cut.begin() + static_cast<std::ptrdiff_t>(pixel);
            const bool asWhole = std::equal(here, here + 4, whole.begin() + static_cast<std::ptrdiff_t>(pixel),
                                            [](int one, int other) { return std::abs(one - other) <= 1; });
            const bool grey = cut[pixel] == 100 && cut[pixel + 1] == 100 && cut[pixel + 2] == 100;
            if (inArea && !asWhole) ++inside;
            if (!inArea && !grey) ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(inside, 0);
}

} // namespace
} // namespace pellumire
