/*
 * Builds, chains and inverts the affine maps that place things, and finds the upright rectangle
 * around a set of points. A mapped rectangle is rebuilt from all four of its corners, since after
 * a turn any of them may be the outermost.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pellumire {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

template <class Points> Rect enclose(const Points& points) {
    // Starts inside out, so the first point sets all four edges. With no points it stays that way.
    Rect rect{infinity, infinity, -infinity, -infinity};
    for (const Vec point : points) {
        rect = {std::min(rect.left, point.x), std::min(rect.top, point.y), std::max(rect.right, point.x),
                std::max(rect.bottom, point.y)};
    }
    return rect;
}

} // namespace

float length(Vec vector) {
    return std::hypot(vector.x, vector.y);
}

float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

float toDegrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

Rect Rect::enclosing(const std::vector<Vec>& points) {
    return enclose(points);
}

Transform Transform::placing(Vec position, Vec scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    return {Vec{cosine, sine} * scale.x, Vec{-sine, cosine} * scale.y, position};
}

Rect Transform::operator()(const Rect& rect) const {
    const Transform& map = *this;
    return enclose(std::initializer_list<Vec>{map(Vec{rect.left, rect.top}), map(Vec{rect.right, rect.top}),
                                              map(Vec{rect.left, rect.bottom}), map(Vec{rect.right, rect.bottom})});
}

Transform Transform::operator*(const Transform& inner) const {
    // The axes are directions, so only the inner origin goes through the whole map, which adds
    // this map's origin.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

Vec Transform::undo(Vec point) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // The axes span no area, as with a scale of 0, so no single point can be recovered.
    if (area == 0) return {infinity, infinity};
    const Vec offset = point - origin;
    // With axes (2, 0) and (0, 2) and origin (10, 0), the point (14, 6) has offset (4, 6) and area
    // 4, which gives (2, 3).
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area, (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

} // namespace pellumire
