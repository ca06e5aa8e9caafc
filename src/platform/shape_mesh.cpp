/*
 * Turns an outline into nested rings of coloured vertices, whose blending gives the fill, the
 * border and a soft edge. The corners go to screen pixels first, so that the fade is one pixel
 * wide at any scale; each is then pushed along its mitre once per ring, and triangles join the
 * rings.
 */
#include "platform/shape_mesh.h"

#include "platform/texture.h"

#include <algorithm>

namespace pellumire {
namespace {

float dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

/// For each corner, the displacement that moves both of its edges outwards by one pixel.
std::vector<Vec> mitresOf(const std::vector<Vec>& corners, Vec inside) {
    const auto outwards = [&](Vec from, Vec to) {
        // The sign test turns the normal away from the middle, so the corners may run either way
        // round. Coincident corners give a zero normal, not a division by zero.
        const Vec normal = Vec{to.y - from.y, from.x - to.x} * (1 / std::max(length(to - from), 1e-6F));
        return dot(normal, from - inside) < 0 ? normal * -1 : normal;
    };
    std::vector<Vec> mitres;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec before = outwards(corners[(i + count - 1) % count], corners[i]);
        const Vec after = outwards(corners[i], corners[(i + 1) % count]);
        // At a right angle, normals (1, 0) and (0, 1) give (1, 1), which shifts both edges by one.
        // The floor of 0.1 stops a very sharp corner from shooting far out.
        mitres.push_back((before + after) * (1 / std::max(1 + dot(before, after), 0.1F)));
    }
    return mitres;
}

} // namespace

Mesh meshOf(const DrawnShape& shape, const Transform& toScreen) {
    const Transform transform = toScreen * shape.transform;
    std::vector<Vec> corners;
    Vec middle;
    for (const Vec corner : *shape.outline) {
        middle += corners.emplace_back(transform(corner)) * (1 / static_cast<float>(shape.outline->size()));
    }
    const std::vector<Vec> mitres = mitresOf(corners, middle);

    // Rings from the inside out, each so many pixels beyond the outline; the colour blends from one to the next.
    struct Ring {
        float reach;
        Color color;
    };
    const float half = shape.borderWidth * length(transform.xAxis) / 2;
    // Without a border the rings lie at -0.5 and 0.5. With `half` at 2 they lie at -2.5, -1.5, 1.5
    // and 2.5.
    std::vector<Ring> rings{{-half - 0.5F, shape.fill}};
    if (half > 0) rings.insert(rings.end(), {{-half + 0.5F, shape.border}, {half - 0.5F, shape.border}});
    rings.push_back({half + 0.5F, black.faded(0)});

    Mesh mesh;
    for (const auto& [reach, color] : rings) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec at = corners[i] + mitres[i] * reach;
            mesh.vertices.push_back({{at.x, at.y}, premultiplied(color), {}});
        }
    }
    const int count = static_cast<int>(corners.size());
    // The first `count` vertices are the innermost ring, filled by a fan from corner 0, which
    // suits a convex outline.
    for (int i = 1; i + 1 < count; ++i) mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
    for (int ring = 0; ring + 1 < std::ssize(rings); ++ring) {
        for (int i = 0; i < count; ++i) {
            const int here = ring * count + i;
            const int next = ring * count + (i + 1) % count;
            mesh.triangles.insert(mesh.triangles.end(), {here, next, next + count, here, next + count, here + count});
        }
    }
    return mesh;
}

} // namespace pellumire
