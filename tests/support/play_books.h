#pragma once

#include "support/player.h"

namespace pellumire {

/// The word of the vowel book's page that is showing, or the letter of the ABC book's animal; else empty.
std::string wordInPicture(const Player& player);
/// Where a letter lies that can still be dragged.
Vec looseLetter(const Player& player, const std::string& text);
/// Counted from 0.
Vec wordSlot(const Player& player, int slot);
void dragToSlot(Player& player, int slot);
/// Drags a little way a loose letter or tile that lies clear of the end card's buttons, and tells whether it
/// followed the finger. False where there is none.
bool takesALetter(Player& player);

/// Does what the page asks at that book level: builds the word, matches the letter, or reads and turns.
void doPage(Player& player, int level);
/// From the book menu, by its cover, through a whole book and back. The book must open on page 1.
void readBook(Player& player, const std::string& cover, int level);

inline constexpr const char* abcCover = "bookabcicon.png";
inline constexpr std::array bookCovers{abcCover,        "bookaicon.png", "bookeicon.png",
                                       "bookiicon.png", "bookoicon.png", "bookuicon.png"};

} // namespace pellumire
