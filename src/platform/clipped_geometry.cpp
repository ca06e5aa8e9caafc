/*
 * Cuts textured polygons and triangles to screen rectangles and gathers the pieces in one list of
 * corners and indices, which draw hands to SDL in a single call. Both ways of adding compare a
 * shape's bounding rectangle with each area, and pass on to addPiece only the pairs that meet. Two
 * scratch lists there take turns as source and result while the piece is cut. The gathered pieces
 * carry no texture of their own: all that is added between two draws gets the texture of the
 * second, so shapes with different textures need a draw between them.
 */
#include "platform/clipped_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pellumire {
namespace {

// The polygon must have at least one corner, since minmax has no answer for an empty range. Both
// callers pass three or more.
SDL_FRect boundsOf(std::span<const SDL_Vertex> polygon) {
    const auto [left, right] = std::ranges::minmax(polygon, {}, [](const SDL_Vertex& at) { return at.position.x; });
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, [](const SDL_Vertex& at) { return at.position.y; });
    return {left.position.x, top.position.y, right.position.x - left.position.x, bottom.position.y - top.position.y};
}

SDL_FRect asFloat(const SDL_Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
            static_cast<float>(rect.h)};
}

/// The point at `t` of the way from one corner to the next, its colour and texture place with it.
SDL_Vertex between(const SDL_Vertex& from, const SDL_Vertex& to, float t) {
    // Rounds to the nearest step instead of dropping the fraction: halfway from 0 to 255 is 127.5,
    // which becomes 128.
    const auto mix = [t](Uint8 one, Uint8 other) {
        return static_cast<Uint8>(std::lround(std::lerp(static_cast<float>(one), static_cast<float>(other), t)));
    };
    return {{std::lerp(from.position.x, to.position.x, t), std::lerp(from.position.y, to.position.y, t)},
            {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
             mix(from.color.a, to.color.a)},
            {std::lerp(from.tex_coord.x, to.tex_coord.x, t), std::lerp(from.tex_coord.y, to.tex_coord.y, t)}};
}

/// Keeps the part of the polygon where `side` is at least zero; `side` is affine, so it crosses zero once an edge.
template <class Side>
void cutAt(const std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& kept, Side side, bool alongX, float edge) {
    // Emptied before the corners are read, so `kept` must not be the same list as `polygon`.
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& from = polygon[i];
        // The remainder joins the last corner to the first, which closes the outline.
        const SDL_Vertex& to = polygon[(i + 1) % polygon.size()];
        const float here = side(from);
        const float there = side(to);
        // A corner exactly on the edge counts as inside and is kept here. The test below is strict
        // on both sides, so that such a corner is not added a second time as a crossing.
        if (here >= 0) kept.push_back(from);
        if ((here > 0 && there < 0) || (here < 0 && there > 0)) {
            // With `here` 30 and `there` -10, the crossing lies at 30 / 40 = 0.75 of the way. The
            // signs differ, so the divisor is never zero.
            SDL_Vertex crossing = between(from, to, here / (here - there));
            // On the area's edge exactly, so that the pixels that it covers are those of the area.
            (alongX ? crossing.position.x : crossing.position.y) = edge;
            kept.push_back(crossing);
        }
    }
}

} // namespace

double ClippedGeometry::addPolygon(std::span<const SDL_Vertex> polygon, std::span<const SDL_Rect> areas) {
    if (polygon.size() < 3) return 0;
    const SDL_FRect bounds = boundsOf(polygon);
    double filled = 0;
    for (const SDL_Rect& area : areas) {
        const SDL_FRect clip = asFloat(area);
        SDL_FRect overlap;
        if (!SDL_IntersectFRect(&bounds, &clip, &overlap)) continue;
        // Counts the overlap of the rectangles, not of the shape itself: bounds of 100 by 50 with
        // 40 columns inside the area add 2000, even if the polygon covers half of that.
        filled += static_cast<double>(overlap.w) * overlap.h;
        addPiece(polygon, bounds, area);
    }
    return filled;
}

void ClippedGeometry::addTriangles(std::span<const SDL_Vertex> vertices, std::span<const int> triangles,
                                   std::span<const SDL_Rect> areas) {
    // One or two indices left over at the end are ignored. Adding to `i`, rather than taking 2
    // from the unsigned size, keeps an empty list from wrapping round.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::array triangle{vertices[static_cast<std::size_t>(triangles[i])],
                                  vertices[static_cast<std::size_t>(triangles[i + 1])],
                                  vertices[static_cast<std::size_t>(triangles[i + 2])]};
        const SDL_FRect bounds = boundsOf(triangle);
        for (const SDL_Rect& area : areas) {
            const SDL_FRect clip = asFloat(area);
            if (SDL_HasIntersectionF(&bounds, &clip)) addPiece(triangle, bounds, area);
        }
    }
}

void ClippedGeometry::addPiece(std::span<const SDL_Vertex> polygon, const SDL_FRect& bounds, const SDL_Rect& area) {
    const auto left = static_cast<float>(area.x);
    const auto top = static_cast<float>(area.y);
    const auto right = static_cast<float>(area.x + area.w);
    const auto bottom = static_cast<float>(area.y + area.h);
    cut_.assign(polygon.begin(), polygon.end());
    // Only across the sides that the polygon crosses: one that lies within the area is drawn as it is.
    const auto cutIf = [&](bool crosses, auto side, bool alongX, float edge) {
        // `crosses` is judged by the bounds of the uncut polygon, so a later cut may find nothing
        // left to remove, or no corners at all.
        if (!crosses || cut_.empty()) return;
        cutAt(cut_, cutAgain_, side, alongX, edge);
        std::swap(cut_, cutAgain_);
    };
    cutIf(
        bounds.x < left, [&](const SDL_Vertex& at) { return at.position.x - left; }, true, left);
    cutIf(
        bounds.x + bounds.w > right, [&](const SDL_Vertex& at) { return right - at.position.x; }, true, right);
    cutIf(
        bounds.y < top, [&](const SDL_Vertex& at) { return at.position.y - top; }, false, top);
    cutIf(
        bounds.y + bounds.h > bottom, [&](const SDL_Vertex& at) { return bottom - at.position.y; }, false, bottom);
    // A shape that only touches the area, or whose bounds meet it while the shape does not, can
    // end with fewer than three corners and has nothing to fill.
    if (cut_.size() < 3) return;
    // Indices count from the start of the shared list. With 4 corners already gathered, a piece of
    // four gives 4, 5, 6 and 4, 6, 7. The fan fits because cutting a convex shape along straight
    // lines leaves it convex.
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), cut_.begin(), cut_.end());
    // In triangles that fan out from the first corner.
    for (int next = 2; next < std::ssize(cut_); ++next)
        indices_.insert(indices_.end(), {first, first + next - 1, first + next});
}

void ClippedGeometry::draw(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

} // namespace pellumire
