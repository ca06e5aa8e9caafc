#pragma once

#include "app/app.h"

namespace pellumire::shell {

/// The loading screens in their order: 0 is `mainpreloadscreen`, 1 to 4 are `mainload1` to `mainload4`.
SceneFactory loadingScreen(int number);
SceneFactory mainMenu();
SceneFactory quietMainMenu();
SceneFactory gamesMenu();

} // namespace pellumire::shell
