/*
 * Builds the outlines of polygons and rounded rectangles, tests points against them and adds them
 * to a frame. The outline is constant and shared, so a frame holds it without copying the points.
 * Hit test and drawing apply the same shift, which keeps them aligned.
 */
#include "engine/shape.h"

#include "engine/frame.h"

#include <algorithm>

namespace pellumire {
namespace {

std::vector<Vec> roundedOutline(Size size, float radius) {
    // A 100 by 40 rectangle with radius 30 gets radius 20, so the arc centres lie 30 from the
    // middle across and 0 down.
    radius = std::min({radius, size.width / 2, size.height / 2});
    const int segments = radius > 0 ? 8 : 0;
    const Vec reach{size.width / 2 - radius, size.height / 2 - radius};
    std::vector<Vec> outline;
    float quarter = 0;
    for (const Vec corner : {reach, Vec{-reach.x, reach.y}, reach * -1, Vec{reach.x, -reach.y}}) {
        for (int i = 0; i <= segments; ++i) {
            // With no radius each corner is one point, and the `max` avoids dividing zero by zero.
            const float turn = quarter + 90 * static_cast<float>(i) / static_cast<float>(std::max(segments, 1));
            const Vec point = Transform::placing(corner, {1, 1}, turn)(Vec{radius, 0});
            // At full radius neighbouring arcs meet in one point, which is kept once; the check
            // after the loop does the same for last and first.
            if (outline.empty() || length(point - outline.back()) > 0.01F) outline.push_back(point);
        }
        quarter += 90;
    }
    if (outline.size() > 1 && length(outline.front() - outline.back()) <= 0.01F) outline.pop_back();
    return outline;
}

} // namespace

// `size_` reads `outline_`, so `outline_` must stay declared first.
Shape::Shape(std::vector<Vec> corners)
    : outline_(std::make_shared<const std::vector<Vec>>(std::move(corners))), size_(Rect::enclosing(*outline_).size()) {
}

Shape::Shape(const RectangleDef& def) : Shape(roundedOutline(def.size, def.radius)) {
    position = def.at;
    color = def.fill;
    border = def.border;
    borderWidth = def.borderWidth;
    alpha = def.alpha;
    visible = def.visible;
}

Vec Shape::anchorShift() const {
    return localBounds().centre();
}

bool Shape::contains(Vec local) const {
    const Vec point = local - anchorShift();
    if (!Rect::enclosing(*outline_).contains(point)) return false;
    // Inside a convex outline a point lies on the same side of every edge.
    bool left = false;
    bool right = false;
    // Starting from the last corner includes the edge that closes the outline.
    Vec from = outline_->back();
    for (const Vec to : *outline_) {
        // The sign tells the side, so corners may run either way round. Zero, on the edge's line,
        // counts for neither side, so border points are inside.
        const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        left = left || side < 0;
        right = right || side > 0;
        from = to;
    }
    return !(left && right);
}

void Shape::compose(Frame& frame, const Inherited& look) const {
    if (!look.shown()) return;
    frame.items.emplace_back(DrawnShape{outline_, look.transform * Transform::placing(anchorShift()),
                                        color.faded(look.alpha), border.faded(look.alpha), borderWidth});
}

} // namespace pellumire
