#pragma once

#include "app/app_scene.h"

namespace pellumire {

/// The alphabet in two rows of 13 along the top, as the letter keyboard and the songs lay it out.
struct AlphabetRowsDef {
    /// Of "a" and "n", from the centre of the content area; each column stands 74 further right.
    float firstX = 0;
    float size = 120;
};

/// The places of the small letters, from a to z. Where the rows would reach beyond the screen's safe area, they
/// close up just enough to fit in it.
std::vector<Vec> alphabetRows(AppScene& scene, const AlphabetRowsDef& def);

} // namespace pellumire
