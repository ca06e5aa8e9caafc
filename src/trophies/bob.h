#pragma once

#include "engine/scope.h"

namespace pellumire {

/// Floats a trophy's large picture about a height, until the scope ends.
inline void bob(Scope& scope, const Ref<Node>& picture, float height) {
    scope.alternate(picture, {.time = 550ms, .y = height + 6, .easing = easing::inOutSine},
                    {.time = 550ms, .y = height - 6, .easing = easing::inOutSine});
}

} // namespace pellumire
