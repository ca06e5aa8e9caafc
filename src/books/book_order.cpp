/*
 * Works out locks and bar states from the saved settings alone, and changes nothing in them.
 */
#include "books/book_order.h"

#include "app/book_progress.h"

namespace pellumire::books {
namespace {

bool vowelBooksMayStart(const Settings& settings, int level) {
    return settings.forceAppOrder != true || settings.books[abcBook].levels[level].complete == true;
}

} // namespace

bool isLocked(const Settings& settings, int book) {
    // At the last level the vowel books are open whatever the ABC record says.
    return book != abcBook && settings.booksLevel < bookLevelCount &&
           !vowelBooksMayStart(settings, settings.booksLevel);
}

bool canChooseLevel(const Settings& settings, int level) {
    // Level 1 is settled before the lookup, so levelcomplete[0] is not read; level 3 asks
    // levelcomplete[2].
    return level == 1 || settings.forceAppOrder != true || settings.levelcomplete[level - 1] == true;
}

BarState barState(const Settings& settings, int book, int level) {
    const BookLevelRecord& record = settings.books[book].levels[level];
    // Progress is looked at before the lock, so pages done in a locked book still show.
    if (allPagesDone(record)) return BarState::allDone;
    if (pagesDone(record) > 0) return BarState::someDone;
    const bool open = book == abcBook ? canChooseLevel(settings, level) : vowelBooksMayStart(settings, level);
    return open ? BarState::open : BarState::locked;
}

bool isBarFaint(const Settings& settings, int book, int level) {
    // At booksLevel 2 the bars for 3 and 4 are faint. At booksLevel 1 a locked book has its first
    // bar faint too.
    return level > settings.booksLevel || (settings.booksLevel == 1 && isLocked(settings, book));
}

} // namespace pellumire::books
