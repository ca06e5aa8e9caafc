#pragma once

#include "app/app.h"

namespace pellumire::books {

SceneFactory menu();

// The ABC book at levels 1 to 4.
SceneFactory letterPairs();
SceneFactory letterMatch();
SceneFactory keyboardMatch();
SceneFactory readAlone();

} // namespace pellumire::books
