#pragma once

#include "app/numbered.h"

#include <optional>
#include <string>

namespace pellumire {

/// A stored yes or no. An older record may lack it, and then it equals neither: so always compare, as in
/// `musicOn == false`.
class Flag {
public:
    Flag() = default;
    Flag(bool value) : value_(value) {}

    bool absent() const { return !value_; }
    bool operator==(const Flag&) const = default;

private:
    std::optional<bool> value_;
};

inline constexpr int bookLevelCount = 4;
inline constexpr int vowelBookCount = 5;
inline constexpr int vowelBookPages = 16;
/// The ABC book's place in `Settings::books`, after A, E, I, O and U.
inline constexpr int abcBook = 6;
inline constexpr int abcBookPages = 26;
inline constexpr int flyingLevelCount = 6;
inline constexpr int balloonLevelCount = 7;
inline constexpr int memoryLevelCount = 9;
/// Of the main menu's stage show.
inline constexpr int lastShowSecond = 169;
/// The totals of the flying game stop here, well short of overflowing.
inline constexpr int highestTotal = 2'000'000'000;

struct PageRecord {
    Flag complete = false;

    bool operator==(const PageRecord&) const = default;
};

struct BookLevelRecord {
    Flag complete = false;
    Numbered<PageRecord> page;

    bool operator==(const BookLevelRecord&) const = default;
};

struct BookRecord {
    /// The page to open on entry.
    int currentPage = 1;
    Numbered<BookLevelRecord> levels;

    bool operator==(const BookRecord&) const = default;
};

/// A song heard to its end, or a trophy. They are addressed by position; the name is never consulted.
struct Achievement {
    std::string name;
    Flag status = false;

    bool operator==(const Achievement&) const = default;
};

Numbered<BookRecord> unreadBooks();
Numbered<Achievement> unheardSongs();
Numbered<Achievement> unearnedTrophies();

/// The child's progress and the parent's choices: all that the app keeps. A new one is a first install.
struct Settings {
    Flag debugOn = false;
    Flag fingerSwipe = false;
    Flag musicOn = true;
    Flag musicGameOnly = false;
    Flag readStory = true;
    Flag abctalkOn = true;
    Flag showBookArrows = false;
    /// Reserved; no screen reads it.
    Flag forceLinear = false;
    int booksLevel = 1;
    Flag booksForceOrder = false;
    /// The highest level that is unlocked.
    int flyingLevel = 1;
    Flag flyingLevel6 = false;
    int flyingBonus = 0;
    int flyingScore = 0;
    /// 1, 2, 3, 3.5, 4, 5 or 6, for the balloon menu's seven buttons; the test menu also writes 7.
    double popcurrentLevel = 1;
    Numbered<Flag> poplevelsComplete{balloonLevelCount, false};
    Flag forceAppOrder = true;
    Flag gamesLocked = false;
    /// The book levels that all six books have finished.
    Numbered<Flag> levelcomplete{bookLevelCount, false};
    Numbered<Flag> concgamelevelsComplete{memoryLevelCount, false};
    int concgamecurrentLevel = 1;
    Numbered<BookRecord> books = unreadBooks();
    Numbered<Achievement> abcbooks = unheardSongs();
    Numbered<Achievement> trophies = unearnedTrophies();

    // Written only at run time, and stored with the next save.
    Flag goToTrophies;
    Flag timersPaused;
    std::optional<int> recordNumSeconds;

    /// The stored record had no `booksLevel`, and is saved without one until the book menu repairs it.
    bool lacksBooksLevel = false;

    /// Music mode On or Games Only.
    bool playsGameMusic() const { return musicOn == true || musicGameOnly == true; }
    /// Gives every key its first-install value, but for those written at run time.
    void reset();
    bool operator==(const Settings&) const = default;
};

} // namespace pellumire
