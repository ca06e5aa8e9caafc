/*
 * Turns an image into an entry of the frame: a drawn picture if it is shown, or a request to
 * decode ahead if its inherited opacity is 0. Both paths go through composeCell(), which also
 * takes a cell and its size; a plain image passes cell 0 and an empty size.
 */
#include "engine/image.h"

#include "engine/frame.h"

namespace pellumire {

Image::Image(Assets& assets, const std::string& path, const ImageDef& def)
    : assets_(assets), file_(assets.picture(path)), size_(def.size), blend_(def.blend) {
    position = def.at;
    setScale(def.scale);
    rotation = def.rotation;
    alpha = def.alpha;
    anchor = def.anchor;
    visible = def.visible;
}

void Image::compose(Frame& frame, const Inherited& look) const {
    composeCell(frame, look, file_, {}, 0);
}

void Image::composeCell(Frame& frame, const Inherited& look, const std::shared_ptr<const Asset>& file, Size cellSize,
                        int cell) const {
    const Rect box = localBounds();
    // Maps the unit square onto the image's box. At size 100 by 50 with a central anchor, (0, 0)
    // goes to (-50, -25) and (1, 1) to (50, 25), before the node's own transform.
    const Transform square = look.transform * Transform::placing({box.left, box.top}, {size().width, size().height});
    if (look.shown()) {
        frame.items.emplace_back(DrawnPicture{file, cellSize, cell, square, color.faded(look.alpha), blend_});
        return;
    }
    // Only the size of a hidden picture matters: its moving about must not make the frame differ.
    const Transform sized = Transform::placing({}, {length(square.xAxis), length(square.yAxis)});
    frame.upcoming.push_back({.file = file, .cellSize = cellSize, .transform = sized});
}

} // namespace pellumire
