#pragma once

#include "app/app.h"

namespace pellumire::books {

SceneFactory menu();

} // namespace pellumire::books
