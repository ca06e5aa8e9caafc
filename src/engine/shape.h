#pragma once

#include "engine/node.h"

namespace pellumire {

struct RectangleDef {
    Size size;
    Vec at;
    float radius = 0;
    Color fill = white;
    Color border = white;
    float borderWidth = 0;
    float alpha = 1;
    bool visible = true;
};

/// A convex polygon or a rounded rectangle, filled with its `color`.
class Shape final : public Node {
public:
    /// The corners lie around the node's position.
    explicit Shape(std::vector<Vec> corners);
    explicit Shape(const RectangleDef& def);

    Color border = white;
    float borderWidth = 0;

    Size size() const override { return size_; }

private:
    Vec anchorShift() const;
    bool contains(Vec local) const override;
    void compose(Frame& frame, const Inherited& look) const override;

    std::shared_ptr<const std::vector<Vec>> outline_;
    Size size_;
};

} // namespace pellumire
