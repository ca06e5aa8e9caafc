/*
 * Builds the records of a first install and returns existing settings to them.
 */
#include "app/settings.h"

namespace pellumire {
namespace {

BookRecord unreadBook(int pages) {
    return {.levels = Numbered<BookLevelRecord>{bookLevelCount, {.page = Numbered<PageRecord>{pages}}}};
}

Numbered<Achievement> unachieved(std::initializer_list<const char*> names) {
    std::vector<Achievement> records;
    for (const char* name : names) records.push_back({.name = name});
    return Numbered{records};
}

} // namespace

Numbered<BookRecord> unreadBooks() {
    // All six books start with 16 pages a level, then the sixth is replaced by one with 26.
    Numbered<BookRecord> books{vowelBookCount + 1, unreadBook(vowelBookPages)};
    books[abcBook] = unreadBook(abcBookPages);
    return books;
}

Numbered<Achievement> unheardSongs() {
    return unachieved({"asian", "beatbox", "world", "funk"});
}

// The order fixes the numbers: concentration is trophy 8, and a name inserted before it would
// shift it to 9.
Numbered<Achievement> unearnedTrophies() {
    return unachieved({"booklevel1", "booklevel2", "booklevel3", "booklevel4", "abcsongs", "alphabetBookLevel1",
                       "concentrationLevel1Hard", "concentration", "balloonlevel5", "ballooncomplete",
                       "zoomyletterscomplete", "zoomylettersbonus"});
}

// Members not named here take their default initializers, so a new run-time value must join this
// list to survive.
void Settings::reset() {
    *this = {.goToTrophies = goToTrophies, .timersPaused = timersPaused, .recordNumSeconds = recordNumSeconds};
}

} // namespace pellumire
