/*
 * Draws a picture while leaving out its clear parts, and tells where it hides what lies beneath.
 * The constructor sorts the pixels into square tiles, clear, solid or neither, and derives from
 * them the rectangles and the convex outline used for drawing. That has to happen there, because
 * the first successful upload, made by the first draw, gives the pixels up; from then on only the
 * tile results and the picture's size remain to answer questions.
 */
#include "platform/texture.h"

#include "platform/clipped_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <tuple>
#include <vector>

namespace pellumire {
namespace {

/// In pixels of the piece: small enough to leave out most of a picture's clear middle, large enough to be few.
constexpr int tileSide = 32;

/// Above zero where the turn from `origin` through `one` to `other` is anticlockwise, on axes whose y runs up.
double cross(Vec origin, Vec one, Vec other) {
    return (static_cast<double>(one.x - origin.x) * (other.y - origin.y)) -
           (static_cast<double>(one.y - origin.y) * (other.x - origin.x));
}

/// The corners of the smallest convex outline around the points, in order.
std::vector<Vec> convexHull(std::vector<Vec> points) {
    // Sorting by x and then y gives the sweep order that the chains need, and puts equal points
    // side by side for `unique`. Neighbouring tiles share corners, so duplicates are common.
    std::ranges::sort(points, [](Vec one, Vec other) { return std::tie(one.x, one.y) < std::tie(other.x, other.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) return points;
    // The lower chain from left to right, then the upper one back.
    std::vector<Vec> hull;
    for (int pass = 0; pass < 2; ++pass) {
        // Marks where this chain begins, so that the second pass never pops points of the first.
        const std::size_t chainStart = hull.size();
        for (const Vec point : points) {
            // A middle point that makes no anticlockwise turn lies inside the outline or, at zero,
            // on a straight edge, and is dropped in both cases.
            while (hull.size() >= chainStart + 2 && cross(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The end of one chain is the start of the other, so it is left for the next pass to add.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

} // namespace

// Red 1 at alpha 0.5 becomes 127.5, rounded to 128, with an alpha of 128. Clamping comes after the
// multiplication, so a channel above 1 may still count in full when alpha is low.
SDL_Color premultiplied(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.F, 1.F) * 255)); };
    return {byte(color.red * color.alpha), byte(color.green * color.alpha), byte(color.blue * color.alpha),
            byte(color.alpha)};
}

SDL_BlendMode blendModeFor(Blend blend) {
    // The source factor is one because colours arrive already multiplied by their alpha. Normal
    // blending then keeps the share of the background that alpha leaves, while additive keeps all
    // of it.
    const SDL_BlendFactor kept = blend == Blend::additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

Texture::Texture(Pixels pixels) : pixels_(std::move(pixels)) {
    const Rect& place = pixels_.place;
    // The whole piece is one part here, and `solid_` stays empty, which `hides` takes as a sign to
    // go by `opaque` alone.
    if (pixels_.opaque || pixels_.rgba.empty()) {
        runs_ = tiles_ = {place};
        outline_ = {
            {place.left, place.top}, {place.right, place.top}, {place.right, place.bottom}, {place.left, place.bottom}};
        return;
    }
    const int width = pixels_.width;
    const int height = pixels_.height;
    // Rounded up, so a width of 70 gives three tiles, the last only 6 pixels wide.
    const int tileColumns = (width + tileSide - 1) / tileSide;
    const int tileRows = (height + tileSide - 1) / tileSide;
    // Linear filtering reaches one pixel beyond a painted one, so a tile is looked at with a pixel around it.
    const auto isClear = [&](int column, int row) {
        // Tile 1 looks at columns 31 to 64. If it left out column 31, a painted pixel there would
        // lose the soft edge that filtering spreads into this tile.
        const int left = std::max(column * tileSide - 1, 0);
        const int right = std::min((column + 1) * tileSide + 1, width);
        for (int y = std::max(row * tileSide - 1, 0); y < std::min((row + 1) * tileSide + 1, height); ++y) {
            const Pixel* line = pixels_.rgba.data() + static_cast<std::ptrdiff_t>(y) * width;
            if (std::any_of(line + left, line + right, [](const Pixel& pixel) { return pixel.alpha != 0; }))
                return false;
        }
        return true;
    };
    // Looks at the tile's own pixels only, since `hides` widens the rectangle it asks about by the
    // pixel that filtering reads.
    const auto isSolid = [&](int column, int row) {
        const int left = column * tileSide;
        const int right = std::min(left + tileSide, width);
        for (int y = row * tileSide; y < std::min((row + 1) * tileSide, height); ++y) {
            const Pixel* line = pixels_.rgba.data() + static_cast<std::ptrdiff_t>(y) * width;
            if (std::any_of(line + left, line + right, [](const Pixel& pixel) { return pixel.alpha != 255; }))
                return false;
        }
        return true;
    };
    std::vector<bool> clear;
    clear.reserve(static_cast<std::size_t>(tileColumns) * static_cast<std::size_t>(tileRows));
    solid_.reserve(clear.capacity());
    tileColumns_ = tileColumns;
    for (int row = 0; row < tileRows; ++row) {
        for (int column = 0; column < tileColumns; ++column) {
            clear.push_back(isClear(column, row));
            // Kept row by row, the order in which `hides` computes its index.
            solid_.push_back(!clear.back() && isSolid(column, row));
        }
    }
    runs_ = partsOf(clear, tileColumns, true);
    tiles_ = partsOf(clear, tileColumns, false);
    std::vector<Vec> corners;
    for (const Rect& tile : tiles_) {
        corners.insert(
            corners.end(),
            {{tile.left, tile.top}, {tile.right, tile.top}, {tile.right, tile.bottom}, {tile.left, tile.bottom}});
    }
    outline_ = convexHull(std::move(corners));
}

bool Texture::hides(const Rect& part) const {
    const Rect& place = pixels_.place;
    const auto width = static_cast<float>(pixels_.width);
    const auto height = static_cast<float>(pixels_.height);
    // In pixels of the piece, and a pixel beyond, which linear filtering reads.
    const float left = ((part.left - place.left) / (place.right - place.left) * width) - 1;
    const float right = ((part.right - place.left) / (place.right - place.left) * width) + 1;
    const float top = ((part.top - place.top) / (place.bottom - place.top) * height) - 1;
    const float bottom = ((part.bottom - place.top) / (place.bottom - place.top) * height) + 1;
    // Even an opaque picture does not count as hiding its outermost pixel, where filtering would
    // reach past the edge.
    if (left < 0 || top < 0 || right > width || bottom > height) return false;
    if (pixels_.opaque || solid_.empty()) return pixels_.opaque;
    // A right edge of 64 in a picture 64 wide would give column 2, one past the last, so it is
    // held to column 1. Elsewhere an edge exactly on a seam also checks the next tile, which can
    // only make the answer more cautious.
    const int lastColumn = std::min(static_cast<int>(right) / tileSide, tileColumns_ - 1);
    const int lastRow =
        std::min(static_cast<int>(bottom) / tileSide, static_cast<int>(solid_.size()) / tileColumns_ - 1);
    for (int row = static_cast<int>(top) / tileSide; row <= lastRow; ++row) {
        for (int column = static_cast<int>(left) / tileSide; column <= lastColumn; ++column) {
            const std::size_t tile = (static_cast<std::size_t>(row) * static_cast<std::size_t>(tileColumns_)) +
                                     static_cast<std::size_t>(column);
            if (!solid_[tile]) return false;
        }
    }
    return true;
}

// Does its work once: later calls find no pixels left and just report whether there is a texture.
// After a failure the pixels are still there, so the next call tries again.
bool Texture::upload(SDL_Renderer* renderer) {
    if (!pixels_.rgba.empty()) {
        texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels_.width,
                                         pixels_.height));
        if (!texture_ || SDL_UpdateTexture(texture_.get(), nullptr, pixels_.rgba.data(), pixels_.width * 4) != 0) {
            failure_ = SDL_GetError();
            texture_.reset();
            return false;
        }
        failure_.clear();
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        // Empty pixels mark the upload as done. The width, height and place stay, since `hides`
        // and `draw` still need them.
        pixels_.rgba = decltype(pixels_.rgba){};
    }
    return texture_ != nullptr;
}

// Returns the sum of what `addPolygon` reports as filled, or 0 when there is no texture to draw.
double Texture::draw(SDL_Renderer* renderer, ClippedGeometry& geometry, const Transform& toScreen, Color tint,
                     Blend blend, std::span<const SDL_Rect> areas) {
    if (!upload(renderer)) return 0;

    // Not blending a background saves a software renderer much of the frame.
    const bool covers = pixels_.opaque && tint.alpha >= 1 && blend == Blend::normal;
    SDL_SetTextureBlendMode(texture_.get(), covers ? SDL_BLENDMODE_NONE : blendModeFor(blend));

    const Rect& place = pixels_.place;
    // The vertex colour multiplies the texture's, so a fading tint has to scale red, green and
    // blue along with alpha.
    const SDL_Color color = premultiplied(tint);
    const auto corner = [&](float u, float v) {
        const Vec at = toScreen(Vec{std::lerp(place.left, place.right, u), std::lerp(place.top, place.bottom, v)});
        return SDL_Vertex{{at.x, at.y}, color, {u, v}};
    };
    const auto fraction = [](float at, float from, float to) { return (at - from) / (to - from); };
    const auto vertexAt = [&](Vec at) {
        return corner(fraction(at.x, place.left, place.right), fraction(at.y, place.top, place.bottom));
    };
    double filled = 0;
    // True for scaling and mirroring. A quarter turn fails the test and takes the outline below.
    if (toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0) {
        for (const Rect& part : paintedParts(true)) {
            filled +=
                geometry.addPolygon(std::array{vertexAt({part.left, part.top}), vertexAt({part.right, part.top}),
                                               vertexAt({part.right, part.bottom}), vertexAt({part.left, part.bottom})},
                                    areas);
        }
    } else {
        // Turned, the tiles' seams would not fall on the same pixels as the whole picture's. The outline around
        // them, in triangles that share their edges, leaves out the clear corners.
        std::vector<SDL_Vertex> outline;
        outline.reserve(outline_.size());
        for (const Vec at : outline_) outline.push_back(vertexAt(at));
        filled += geometry.addPolygon(outline, areas);
    }
    // The polygons are gathered first and drawn together, with the blend mode set above.
    geometry.draw(renderer, texture_.get());
    return filled;
}

std::vector<Rect> Texture::partsOf(const std::vector<bool>& clear, int tileColumns, bool inRuns) const {
    const Rect& place = pixels_.place;
    const auto across = [&](int column) {
        // Edges depend on the column number alone, so neighbouring parts share exactly the same
        // coordinate and leave no gap. The limit of 1 ends a narrow last tile at the picture's
        // edge: for a width of 70, 96 / 70 becomes 1.
        return std::lerp(place.left, place.right,
                         std::min(static_cast<float>(column * tileSide) / static_cast<float>(pixels_.width), 1.F));
    };
    const auto down = [&](int row) {
        return std::lerp(place.top, place.bottom,
                         std::min(static_cast<float>(row * tileSide) / static_cast<float>(pixels_.height), 1.F));
    };
    std::vector<Rect> parts;
    // Needs at least one column, which the constructor ensures by returning early when there are
    // no pixels.
    const int tileRows = static_cast<int>(clear.size()) / tileColumns;
    for (int row = 0; row < tileRows; ++row) {
        const auto isClear = [&](int column) {
            return clear[(static_cast<std::size_t>(row) * static_cast<std::size_t>(tileColumns)) +
                         static_cast<std::size_t>(column)];
        };
        for (int column = 0; column < tileColumns;) {
            if (isClear(column)) {
                ++column;
                continue;
            }
            // For a row that is clear, painted, painted, clear, runs give one part over columns 1
            // and 2, and single tiles give two. The first painted tile always advances `column`,
            // so the loop ends.
            const int start = column;
            while (column < tileColumns && !isClear(column) && (inRuns || column == start)) ++column;
            parts.push_back({across(start), down(row), across(column), down(row + 1)});
        }
    }
    return parts;
}

} // namespace pellumire
