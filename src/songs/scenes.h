#pragma once

#include "app/app.h"

namespace pellumire::songs {

/// The value is the song's place in `Settings::abcbooks`.
enum class SongId { asian = 1, beatbox, world, funk };

SceneFactory menu();
SceneFactory singAlong(SongId song);

} // namespace pellumire::songs
