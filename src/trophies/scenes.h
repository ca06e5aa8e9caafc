/*
 * Gives the factories for the trophy case and winner scenes.
 */
#pragma once

#include "app/app.h"

namespace pellumire::trophies {

SceneFactory trophyCase();
SceneFactory trophyWinner();

} // namespace pellumire::trophies
