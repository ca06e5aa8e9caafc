#pragma once

#include "app/app_scene.h"

namespace pellumire {

/// Wide enough to fill the letterbox margins of any phone.
inline constexpr Size backgroundSize{1570, 720};
/// A picture that covers the content area at either of its widths.
inline constexpr Size fullPageSize{1140, 720};

inline Ref<Image> addBackground(AppScene& scene, const std::string& path) {
    return scene.view().addImage(path, {.size = backgroundSize, .at = scene.centre()});
}

} // namespace pellumire
