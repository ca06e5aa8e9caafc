#pragma once

#include "app/app_scene.h"

namespace pellumire {

enum class Direction { back, forward };

/// Hears quick sideways strokes on a node. One from right to left goes forward, as a page is turned.
void onSwipe(AppScene& scene, Node& surface, std::function<void(Direction)> handler);

} // namespace pellumire
