#pragma once

#include "engine/geometry.h"

#include <array>
#include <optional>
#include <string_view>

namespace pellumire::skyletters {

struct PictureSuffix {
    std::string_view suffix;
    /// Pictures with the suffix are used from this many pixels to the unit.
    float density;
};

struct Notifications {
    std::array<std::string_view, 3> appleKinds{"badge", "sound", "alert"};
    std::string_view googleProjectNumber = "xxxx";
};

/// The display of the flying game as a program of its own: always letterboxed and centred. The app, whose content
/// area is set in app/config.h, never reads it.
struct DisplayConfig {
    Size content{960, 640};
    std::optional<bool> antialias = true;
    std::optional<Notifications> notifications = Notifications{};
    int framesPerSecond = 60;
    std::array<PictureSuffix, 2> pictureSuffixes{{{"@2x", 1.5F}, {"@4x", 3}}};
};

/// The screen's sides are in pixels.
DisplayConfig displayConfigFor(std::string_view model, int longSide, int shortSide);

} // namespace pellumire::skyletters
