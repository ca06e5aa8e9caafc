#pragma once

#include "app/settings.h"
#include "app/tracking.h"

namespace pellumire {

/// The state that all scenes share, for one run.
struct MyDataG {
    Settings settings;
    Tracking tracking;
    /// The size of the content area.
    float deviceW = 0;
    float deviceH = 0;
    /// Where every back and exit button stands.
    float bbposX = 0;
    float bbposY = 0;
    /// While a game is in play, every key is swallowed.
    bool disableNativeBack = false;
};

} // namespace pellumire
