#pragma once

#include "engine/content_area.h"

namespace pellumire {

/// A screen whose long side is more than 1.72 times its short side is wide, and gets the wider content area; one of
/// exactly 1.72 is not. The flying game's own display configuration draws the same line.
inline bool isWideScreen(double longSide, double shortSide) {
    constexpr double widestNarrowRatio = 1.72;
    return longSide / shortSide > widestNarrowRatio;
}

/// 960 x 640, or 1062 x 640 on a wide screen.
inline ContentArea contentAreaFor(Size screen) {
    const bool wide = isWideScreen(std::max(screen.width, screen.height), std::min(screen.width, screen.height));
    return {.size = {wide ? 1062.F : 960.F, 640}, .screen = screen};
}

} // namespace pellumire
