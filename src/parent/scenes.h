#pragma once

#include "app/app.h"

namespace pellumire::parent {

/// An overlay, which tells the menu beneath whether it was passed.
SceneFactory parentalGate();
SceneFactory settingsMenu();
SceneFactory creditsPage();
SceneFactory hiddenMenu();

} // namespace pellumire::parent
