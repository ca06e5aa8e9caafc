#pragma once

#include "app/settings.h"

namespace pellumire {

int pagesDone(const BookLevelRecord& level);
bool allPagesDone(const BookLevelRecord& level);
bool allBooksHaveLevel(const Settings& settings, int level);

/// Records that all six books have a level, and moves them on to the next, if there is one.
void recordLevelComplete(Settings& settings, int level);
/// The ABC book's level 4 is only read, so it comes with level 3.
void grantAbcReadingLevel(Settings& settings);

/// Derives from the page flags whatever follows from them and is not recorded yet. It never clears a flag.
void rollUpBookProgress(Settings& settings);

} // namespace pellumire
