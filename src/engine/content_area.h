#pragma once

#include "engine/geometry.h"

#include <algorithm>

namespace pellumire {

/// The area that scenes are laid out in: scaled evenly to fit the screen whole, and centred on it.
struct ContentArea {
    Size size;
    /// In pixels.
    Size screen;

    float pixelsPerUnit() const { return std::min(screen.width / size.width, screen.height / size.height); }
    Vec centre() const { return {size.width / 2, size.height / 2}; }

    /// All of the screen in content units, the letterbox margins included.
    Rect visible() const {
        return Rect::around(centre(), {screen.width / pixelsPerUnit(), screen.height / pixelsPerUnit()});
    }

    Transform toScreen() const {
        const float density = pixelsPerUnit();
        return Transform::placing(Vec{screen.width / 2, screen.height / 2} - centre() * density, {density, density});
    }
};

} // namespace pellumire
