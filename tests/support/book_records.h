#pragma once

#include "app/settings.h"

namespace pellumire {

inline void finishPages(BookLevelRecord& level) {
    for (PageRecord& page : level.page) page.complete = true;
}

inline void finishLevel(BookLevelRecord& level) {
    finishPages(level);
    level.complete = true;
}

/// The book records alone, as the hidden test menu writes them.
inline void finishLevelsInAllBooks(Settings& settings, int upToLevel) {
    for (BookRecord& book : settings.books) {
        for (int level = 1; level <= upToLevel; ++level) finishLevel(book.levels[level]);
    }
}

} // namespace pellumire
