#pragma once

#include <vector>

namespace pellumire {

/// A point or a displacement in content units; y grows downwards.
struct Vec {
    float x = 0;
    float y = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
    bool operator==(const Vec&) const = default;
};

float length(Vec vector);

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle, edges included.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect around(Vec centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }
    static Rect enclosing(const std::vector<Vec>& points);

    constexpr Size size() const { return {right - left, bottom - top}; }
    constexpr Vec centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool contains(Vec point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it puts the two axes and the origin.
struct Transform {
    Vec xAxis{1, 0};
    Vec yAxis{0, 1};
    Vec origin;

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Vec position, Vec scale = {1, 1}, float degrees = 0);

    constexpr Vec operator()(Vec point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// The point that maps to `point`. It lies in no shape when the map has no area.
    Vec undo(Vec point) const;
    bool operator==(const Transform&) const = default;
};

float toRadians(float degrees);
float toDegrees(float radians);

} // namespace pellumire
