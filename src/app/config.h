#pragma once

#include "engine/content_area.h"

namespace pellumire {

/// 960 x 640, or 1062 x 640 on a wide screen.
inline ContentArea contentAreaFor(Size screen) {
    const double ratio = double{std::max(screen.width, screen.height)} / std::min(screen.width, screen.height);
    return {.size = {ratio > 1.72 ? 1062.F : 960.F, 640}, .screen = screen};
}

} // namespace pellumire
