#pragma once

// The hidden test menu's ways of setting progress without playing.

#include "app/settings.h"

namespace pellumire::parent {

void setAllTrophies(Settings& settings, bool earned);

/// After each of these the first `done` levels are finished, and no others.
void setBalloonLevelsDone(Settings& settings, int done);
void setFlyingLevelsDone(Settings& settings, int done);
void setBookLevelsDone(Settings& settings, int done);

/// At the current book level.
void finishAbcBook(Settings& settings);

} // namespace pellumire::parent
