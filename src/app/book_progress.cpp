/*
 * Carries progress upwards, from pages to a book's level and from there to the level that all
 * books share. One path records a book level as it is finished, and the other works it out from
 * the stored flags. Both use the same two helpers, so the next level and the ABC book's level 4
 * follow in the same way.
 */
#include "app/book_progress.h"

#include <algorithm>

namespace pellumire {
namespace {

void recordLevelComplete(Settings& settings, int level) {
    settings.levelcomplete[level] = true;
    // Finishing level 2 opens level 3; the last level has no successor and leaves booksLevel
    // alone.
    if (level < bookLevelCount) settings.booksLevel = level + 1;
}

/// The ABC book's level 4 is only read, so it comes with level 3.
void grantAbcReadingLevel(Settings& settings) {
    BookLevelRecord& reading = settings.books[abcBook].levels[bookLevelCount];
    reading.complete = true;
    for (PageRecord& page : reading.page) page.complete = true;
}

} // namespace

int pagesDone(const BookLevelRecord& level) {
    // A page whose flag is absent equals neither true nor false, and so does not count as done.
    return static_cast<int>(std::ranges::count(level.page, Flag{true}, &PageRecord::complete));
}

bool allPagesDone(const BookLevelRecord& level) {
    // A level with no pages counts as done, since 0 equals 0.
    return pagesDone(level) == level.page.count();
}

bool allBooksHaveLevel(const Settings& settings, int level) {
    return std::ranges::all_of(settings.books,
                               [&](const BookRecord& book) { return book.levels[level].complete == true; });
}

bool finishBookLevel(Settings& settings, int book, int level) {
    settings.books[book].levels[level].complete = true;
    if (book == abcBook && level == 3) grantAbcReadingLevel(settings);
    if (!allBooksHaveLevel(settings, level)) return false;
    recordLevelComplete(settings, level);
    for (BookRecord& each : settings.books) each.currentPage = 1;
    return true;
}

void rollUpBookProgress(Settings& settings) {
    for (int level = 1; level <= bookLevelCount; ++level) {
        // At level 4 the loop stops at book 5, because the ABC book gets that level from the grant
        // below and not from its pages.
        const int lastBook = level < bookLevelCount ? abcBook : vowelBookCount;
        for (int book = 1; book <= lastBook; ++book) {
            BookLevelRecord& record = settings.books[book].levels[level];
            // Only a stored false is raised; an absent flag stays absent.
            if (record.complete == false && allPagesDone(record)) record.complete = true;
        }
        if (settings.levelcomplete[level] == false && allBooksHaveLevel(settings, level))
            recordLevelComplete(settings, level);
    }
    if (settings.levelcomplete[3] == true || settings.books[abcBook].levels[3].complete == true)
        grantAbcReadingLevel(settings);
}

} // namespace pellumire
