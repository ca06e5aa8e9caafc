/*
 * Reads the vowel books and the ABC book by dragging letters and tapping, guided only by what is
 * on screen. The picture on the page tells wordInPicture which word or letter is asked for, and
 * doPage turns that into drags or a tap. readBook repeats this until the end card or the menu
 * appears, taking a change of word as the sign of a new page.
 */
#include "support/play_books.h"

#include "ui/palette.h"
#include "vowelbooks/definitions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pellumire {
namespace {

/// Blue letters are always loose; green ones are, unless they lie in a slot.
bool isLoose(const Player& player, const Sight& letter) {
    const bool placed = letter.centre().y == wordSlot(player, 0).y;
    return letter.color == palette::steelBlue || (letter.color == palette::olive && !placed);
}

bool isOver(const Player& player) {
    return player.scene() == "bookmenu" || player.seesPicture("theEndCard.png");
}

void matchLetter(Player& player, int level, Letter letter) {
    const auto isPair = [](const Sight& text) { return text.name.find('`') != std::string::npos; };
    const auto texts = player.texts();
    if (level == 1) {
        const auto faint = std::ranges::find_if(texts, isPair);
        ASSERT_NE(faint, texts.end());
        // The faint letter is the first pair in the list. Its name also finds the letter to drag,
        // which looseLetter tells apart by colour.
        player.drag(looseLetter(player, faint->name), faint->centre());
    } else {
        player.drag(looseLetter(player, letter.lower()), player.centre() + Vec{0, level == 2 ? 150.F : 250.F});
    }
}

void turnByArrow(Player& player) {
    const auto arrow = player.findPicture("arrow1.png");
    if (arrow && arrow->centre().x > player.centre().x) player.tap(arrow->centre());
}

} // namespace

std::string wordInPicture(const Player& player) {
    const auto pictures = player.pictures();
    const auto shows = [&](const std::string& path) { return std::ranges::count(pictures, path, &Sight::name) > 0; };
    for (const auto& book : vowelbooks::definitions()) {
        // Vowel books are tried first and give a whole word; the ABC book gives a single letter.
        // doPage relies on that difference in length.
        for (int page = 1; page <= vowelBookPages; ++page) {
            if (shows(book.picturePath(page))) return book.word(page);
        }
    }
    for (const Letter letter : alphabet()) {
        if (shows(letter.picturePath())) return letter.lower();
    }
    // The fox is looked for by its own path, apart from the other animals, and stands for x.
    return shows("assets/images/foxsprite.png") ? "x" : "";
}

Vec looseLetter(const Player& player, const std::string& text) {
    for (const Sight& sight : player.texts()) {
        if (sight.name == text && isLoose(player, sight)) return sight.centre();
    }
    // This failure does not stop the test, so the caller goes on with a drag from the origin.
    ADD_FAILURE() << "there is no loose '" << text << "' in " << player.scene();
    return {};
}

Vec wordSlot(const Player& player, int slot) {
    // Slots 0, 1 and 2 lie 240, 330 and 420 to the right of the centre.
    return player.centre() + Vec{240 + 90 * static_cast<float>(slot), 160};
}

bool takesALetter(Player& player) {
    const Vec buttons = player.centre() + Vec{0, -50};
    const auto clearOfButtons = [&](Vec at) {
        const Vec offset = at - buttons;
        // The buttons are 150 to either side. An offset of 200 across at their height is only 50
        // from one, so it is not clear; an offset of 0, midway between them, is.
        return std::abs(offset.y) > 75 || std::abs(std::abs(offset.x) - 150) > 100;
    };
    for (const Sight& sight : player.texts()) {
        const bool isLetter = sight.name.size() == 1 || sight.name.find('`') != std::string::npos;
        if (!isLetter || !isLoose(player, sight) || !clearOfButtons(sight.centre())) continue;
        const Vec to = sight.centre() + Vec{0, 40};
        player.drag(sight.centre(), to);
        player.wait(100ms);
        // The letter must lie exactly where the finger left it. One that sprang back or stayed put
        // counts as not taken.
        return std::ranges::any_of(player.texts(),
                                   [&](const Sight& text) { return text.name == sight.name && text.centre() == to; });
    }
    return false;
}

void dragToSlot(Player& player, int slot) {
    // For cat, slot 1 asks for an a. Green letters already in a slot are passed over, so a
    // repeated letter finds its second copy.
    player.drag(looseLetter(player, wordInPicture(player).substr(static_cast<std::size_t>(slot), 1)),
                wordSlot(player, slot));
    player.wait(50ms);
}

void doPage(Player& player, int level) {
    const std::string word = wordInPicture(player);
    ASSERT_FALSE(word.empty()) << "no page is showing in " << player.scene();
    // Comes before the look at the word, since at the last level every book is only read and
    // turned.
    if (level == bookLevelCount) return turnByArrow(player);
    if (word.size() == 1) return matchLetter(player, level, Letter::of(word.front()));
    for (const int slot : {0, 1, 2}) dragToSlot(player, slot);
}

void readBook(Player& player, const std::string& cover, int level) {
    player.tapPicture(cover);
    ASSERT_TRUE(player.waitUntil([&] { return player.scene() != "bookmenu"; }, 1s)) << cover << " did not open";
    for (int page = 1; !isOver(player); ++page) {
        // Stops a book that goes round in circles instead of ending.
        ASSERT_LE(page, abcBookPages + 1) << cover << " does not end";
        // Noted before the page is done, because the wait below ends when the picture no longer
        // shows this word. Two pages running must not share a word.
        const std::string word = wordInPicture(player);
        ASSERT_NO_FATAL_FAILURE(doPage(player, level));
        for (const Duration limit = player.now() + 30s; !isOver(player) && wordInPicture(player) == word;
             player.wait(250ms)) {
            ASSERT_LT(player.now(), limit) << "the book stays on " << word;
        }
    }
    // A book that returned to the menu by itself has no end card to leave.
    if (player.scene() == "bookmenu") return;
    player.wait(600ms);
    player.tap(player.centre() + Vec{150, -50});
    ASSERT_TRUE(player.waitForScene("bookmenu", 1s));
}

} // namespace pellumire
