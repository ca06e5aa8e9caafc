#pragma once

#include "app/app.h"

namespace pellumire {

/// Every scene of the app, by name. Activities reach each other only through these names.
std::vector<SceneEntry> sceneTable();

} // namespace pellumire
