#include "app/book_progress.h"

#include <algorithm>

namespace pellumire {

bool allBooksHaveLevel(const Settings& settings, int level) {
    return std::ranges::all_of(settings.books,
                               [&](const BookRecord& book) { return book.levels[level].complete == true; });
}

} // namespace pellumire
