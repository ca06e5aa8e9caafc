/*
 * Writes progress straight into the settings for the test menu. Nothing is saved here; that is
 * left to the caller.
 */
#include "parent/shortcuts.h"

#include <algorithm>

namespace pellumire::parent {
namespace {

void finish(BookLevelRecord& level) {
    level.complete = true;
    for (PageRecord& page : level.page) page.complete = true;
}

} // namespace

void setAllTrophies(Settings& settings, bool earned) {
    for (Achievement& trophy : settings.trophies) trophy.status = earned;
}

void setBalloonLevelsDone(Settings& settings, int done) {
    // Writes the levels above done as well, so a lower number takes progress back.
    for (int level = 1; level <= balloonLevelCount; ++level) settings.poplevelsComplete[level] = level <= done;
    // With every level done there is no next one, so the current level stays at the last.
    settings.popcurrentLevel = std::min(done + 1, balloonLevelCount);
}

void setFlyingLevelsDone(Settings& settings, int done) {
    settings.flyingLevel = std::min(done + 1, flyingLevelCount);
    // One level short of the end and the very end both give the last flyingLevel; this flag tells
    // them apart.
    settings.flyingLevel6 = done == flyingLevelCount;
}

void setBookLevelsDone(Settings& settings, int done) {
    // Starting from unread books lets a lower number undo earlier progress.
    settings.books = unreadBooks();
    for (BookRecord& book : settings.books) {
        for (int level = 1; level <= done; ++level) finish(book.levels[level]);
    }
    // With every level done, booksLevel keeps its value.
    if (done < bookLevelCount) settings.booksLevel = done + 1;
}

void finishAbcBook(Settings& settings) {
    // Finishes the book at the current book level, not at the others.
    finish(settings.books[abcBook].levels[settings.booksLevel]);
}

} // namespace pellumire::parent
