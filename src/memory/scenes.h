/*
 * Declares the factories for the memory game's menu and the game itself.
 */
#pragma once

#include "app/app.h"

namespace pellumire::memory {

SceneFactory menu();
SceneFactory game();

} // namespace pellumire::memory
