/*
 * Picks the display settings by the device's model name, then by the shape of its screen, and
 * otherwise falls back on DisplayConfig's defaults.
 */
#include "Skyletters/config.h"

#include "app/config.h"

namespace pellumire::skyletters {

DisplayConfig displayConfigFor(std::string_view model, int longSide, int shortSide) {
    // This test must come first, since "iPad" also starts with "iP".
    if (model.starts_with("iPad")) return {.content = {960, 720}, .antialias = std::nullopt};
    if (model.starts_with("iP")) return {.content = {longSide > 960 ? 1140.F : 960.F, 640}};
    if (isWideScreen(longSide, shortSide)) return {.content = {1062, 640}, .notifications = std::nullopt};
    return {};
}

} // namespace pellumire::skyletters
