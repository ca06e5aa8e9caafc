#pragma once

#include "app/settings.h"

namespace pellumire {

int pagesDone(const BookLevelRecord& level);
bool allPagesDone(const BookLevelRecord& level);
bool allBooksHaveLevel(const Settings& settings, int level);

/// Records that a book has finished a level. If it is the last of the six to, all of them go back to page 1 and on
/// to the next level, and this gives true.
bool finishBookLevel(Settings& settings, int book, int level);

/// Derives from the page flags whatever follows from them and is not recorded yet. It never clears a flag.
void rollUpBookProgress(Settings& settings);

} // namespace pellumire
