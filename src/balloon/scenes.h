#pragma once

#include "app/app.h"
#include "balloon/levels.h"

namespace pellumire::balloon {

SceneFactory menu();

} // namespace pellumire::balloon
