#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pellumire {

/// What a picture file says of itself before it is decoded. It is a PNG or a JPEG file, or several that follow
/// each other, each a band of the picture's rows. The bake marks each band with its place in the whole and a
/// checksum of its pixel data (in a tEXt chunk or a comment named "band"), so that a band that is missing, or whose
/// data is damaged, is found; a file without the marks is taken as it stands.
struct PictureFile {
    struct Band {
        std::string_view bytes;
        int rows = 0;
        /// The CRC-32 of `checked`, when the band is marked.
        std::optional<std::uint32_t> checksum;
        std::string_view checked;

        bool isIntact() const;
    };

    int width = 0;
    int height = 0;
    /// Pixels to a unit of the drawing, as its first band's header gives it; 1 if it gives none.
    float density = 1;
    std::vector<Band> bands;
};

/// None if the bytes are neither, or are cut short, or if the bands differ in width or do not make up the whole that
/// they are marked with.
std::optional<PictureFile> readPictureFile(std::string_view bytes);

} // namespace pellumire
