#pragma once

#include "engine/frame.h"

#include <SDL.h>

namespace pellumire {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> triangles;
};

/// The shape as triangles in screen pixels. Each edge fades over one pixel, which antialiases it.
Mesh meshOf(const DrawnShape& shape, const Transform& toScreen);

} // namespace pellumire
