#pragma once

#include "engine/duration.h"
#include "engine/easing.h"
#include "engine/geometry.h"

#include <functional>
#include <optional>

namespace pellumire {

/// What a transition does to a node. It starts from wherever the node is when the delay is over, and leaves
/// alone every property that it does not name.
struct Motion {
    Duration time = 500ms;
    Duration delay{};
    std::optional<Vec> to;
    std::optional<float> x;
    std::optional<float> y;
    /// Of both axes.
    std::optional<float> scale;
    /// Added to the scale of both axes.
    std::optional<float> scaleBy;
    std::optional<float> rotation;
    std::optional<float> alpha;
    Easing easing = easing::linear;
    /// Runs at the end, unless the transition was cancelled or its node removed.
    std::function<void()> then;
};

} // namespace pellumire
