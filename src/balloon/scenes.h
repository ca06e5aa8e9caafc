#pragma once

#include "app/app.h"
#include "balloon/levels.h"

namespace pellumire::balloon {

SceneFactory menu();
SceneFactory game(GameScene scene);
SceneFactory restart(GameScene scene);
/// The celebration after the level of that number.
SceneFactory reward(int level);

} // namespace pellumire::balloon
