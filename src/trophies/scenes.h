#pragma once

#include "app/app.h"

namespace pellumire::trophies {

SceneFactory trophyWinner();

} // namespace pellumire::trophies
