#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace pellumire {

/// Triangles cut on the processor to the areas of the screen that are drawn again, and gathered so that each texture
/// is drawn in one call. A software renderer spends as long on one call, or on one change of the clip rectangle, as
/// on filling thousands of pixels, and a frame's areas are many. The areas given must not overlap, or a piece would
/// be drawn twice where they do.
class ClippedGeometry {
public:
    /// A convex polygon, its corners in order. Gives the pixels filled, counting the rectangle around it in each area.
    double addPolygon(std::span<const SDL_Vertex> polygon, std::span<const SDL_Rect> areas);
    void addTriangles(std::span<const SDL_Vertex> vertices, std::span<const int> triangles,
                      std::span<const SDL_Rect> areas);
    /// Draws what has been added, and starts again.
    void draw(SDL_Renderer* renderer, SDL_Texture* texture);

private:
    void addPiece(std::span<const SDL_Vertex> polygon, const SDL_FRect& bounds, const SDL_Rect& area);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    /// The corners of a piece as it is cut, side by side of the area.
    std::vector<SDL_Vertex> cut_;
    std::vector<SDL_Vertex> cutAgain_;
};

} // namespace pellumire
