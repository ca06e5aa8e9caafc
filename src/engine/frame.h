#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/platform.h"

#include <variant>
#include <vector>

namespace pellumire {

struct DrawnPicture {
    std::shared_ptr<const Asset> file;
    /// The size of one cell of a sprite sheet, in the drawing's units; nothing for a whole picture.
    Size cellSize;
    /// Counted from 0, row by row.
    int cell = 0;
    /// From the unit square to the content area.
    Transform transform;
    Color tint;
    Blend blend = Blend::normal;

    bool operator==(const DrawnPicture&) const = default;
};

/// A text broken into lines.
struct TextLayout {
    struct Line {
        std::string text;
        /// The left end of the baseline, from the top left of the box.
        Vec start;
    };

    std::string text;
    float em = 0;
    Size box;
    std::vector<Line> lines;
};

struct DrawnText {
    std::shared_ptr<const TextLayout> layout;
    /// From the layout's box to the content area.
    Transform transform;
    Color color;
    Color outline;
    /// In the layout's units; none if it is 0.
    float outlineWidth = 0;

    bool operator==(const DrawnText&) const = default;
};

struct DrawnShape {
    /// The corners of a convex shape; its border is centred on them.
    std::shared_ptr<const std::vector<Vec>> outline;
    Transform transform;
    Color fill;
    Color border;
    float borderWidth = 0;

    bool operator==(const DrawnShape&) const = default;
};

/// Everything on screen at one moment, as plain data. A frame that equals the last need not be drawn.
struct Frame {
    /// Back to front.
    std::vector<std::variant<DrawnPicture, DrawnText, DrawnShape>> items;
    /// Pictures that are in the scene but hidden, and so worth decoding ahead.
    std::vector<DrawnPicture> upcoming;

    bool operator==(const Frame&) const = default;
};

} // namespace pellumire
