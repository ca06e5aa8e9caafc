#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace pellumire {

/// What a picture file says of itself before it is decoded. It is a PNG or a JPEG file, or several that follow
/// each other, each a band of the picture's rows.
struct PictureFile {
    struct Band {
        std::string_view bytes;
        int rows = 0;
    };

    int width = 0;
    int height = 0;
    /// Pixels to a unit of the drawing, as its first band's header gives it; 1 if it gives none.
    float density = 1;
    std::vector<Band> bands;
};

/// None if the bytes are neither, or are cut short, or if the bands differ in width.
std::optional<PictureFile> readPictureFile(std::string_view bytes);

} // namespace pellumire
