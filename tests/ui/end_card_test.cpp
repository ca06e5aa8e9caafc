/*
 * Brings up the end card in each book on each level, turns to a fresh page beneath it, leaves for
 * the book menu and comes back. What lies under the card on return must equal what lay there
 * before, apart from the back button, which is hidden on the first showing and present on the
 * second. At the end the card's continue button has to put the card away and move on to another
 * page.
 */
#include "app/book_progress.h"
#include "support/play_books.h"

#include <gtest/gtest.h>

namespace pellumire {
namespace {

struct Book {
    // Where the book's record stands in the settings, which count from 1, unlike the list below.
    int number;
    /// The scene of each book level.
    std::array<const char*, bookLevelCount> scenes;
    // The picture to tap in the book menu to open the book again.
    const char* cover;
};

const std::array books{
    Book{1, {"bookA", "bookA", "bookA", "bookA"}, "bookaicon.png"},
    Book{2, {"bookE", "bookE", "bookE", "bookE"}, "bookeicon.png"},
    Book{3, {"bookI", "bookI", "bookI", "bookI"}, "bookiicon.png"},
    Book{4, {"bookO", "bookO", "bookO", "bookO"}, "bookoicon.png"},
    Book{5, {"bookU", "bookU", "bookU", "bookU"}, "bookuicon.png"},
    Book{abcBook, {"bookalphabet", "lettermatch", "lettermatchhard", "bookalphabetlevel4"}, abcCover},
};

/// What a child finds under the end card, but for the back button.
struct UnderTheCard {
    bool arrows;
    bool talkToggle;
    bool takesLetters;
    std::string page;

    bool operator==(const UnderTheCard&) const = default;
};

using EndCardAtReEntry = testing::TestWithParam<std::tuple<std::size_t, int>>;

TEST_P(EndCardAtReEntry, ComesBackWithTheBackButtonAndButtonsThatWork) {
    const auto [index, level] = GetParam();
    const Book& book = books.at(index);
    const bool abc = book.number == abcBook;
    const int lastPage = abc ? abcBookPages : vowelBookPages;
    Player player{{.scene = book.scenes.at(static_cast<std::size_t>(level - 1)), .progress = [&](Settings& settings) {
                       settings.booksLevel = level;
                       settings.readStory = settings.forceAppOrder = false;
                       settings.showBookArrows = settings.fingerSwipe = true;
                       BookRecord& record = settings.books[book.number];
                       // Starting on the last page means that finishing a single page brings the
                       // card.
                       record.currentPage = lastPage;
                       // The keyboard match ends its pass on the one letter that is left.
                       if (abc && level == 3) {
                           for (int page = 1; page < lastPage; ++page) record.levels[3].page[page].complete = true;
                       }
                   }}};
    // Taps the saved page's card if the page selector is open. Scenes that start without the
    // selector are left as they are.
    const auto onSavedPage = [&] {
        const std::string card = "Page " + std::to_string(player.saved().books[book.number].currentPage);
        if (!player.seesText(card)) return;
        player.tapText(card);
        player.wait(100ms);
    };
    const Vec shown = player.centre() + Vec{0, -100};
    const auto look = [&] {
        return UnderTheCard{player.seesPicture("arrow1.png"),
                            player.seesPicture("talk.png") || player.seesPicture("talkno.png"), takesALetter(player),
                            wordInPicture(player)};
    };

    player.wait(800ms);
    onSavedPage();
    // On the last level the card comes without a word being built.
    if (level != bookLevelCount) doPage(player, level);
    // The card must have arrived at its resting place, not just be in sight, as the steps below
    // touch what is around it.
    ASSERT_TRUE(player.waitUntil([&] {
        const auto card = player.findPicture("theEndCard.png");
        return card && card->centre() == shown;
    }));
    // A page laid out afresh under the card: one turned to by a swipe, or the keyboard match's next letter.
    if (abc && level == 3) {
        player.wait(5s);
    } else {
        // A quick swipe to the right turns one page back. It runs at a height clear of the card's
        // buttons.
        player.drag({300, 100}, {500, 100}, 100ms);
        player.wait(200ms);
    }
    EXPECT_FALSE(player.seesPicture("backbutton.png"));
    const UnderTheCard first = look();
    EXPECT_FALSE(first.arrows || first.talkToggle);
    // Letters can be taken on levels 1 and 2 of a vowel book and on levels 1 to 3 of the alphabet.
    EXPECT_EQ(first.takesLetters, level < (abc ? 4 : 3));

    // Back from the device still leaves the book although the back button on the page is hidden.
    player.pressBack();
    ASSERT_EQ(player.scene(), "bookmenu");
    player.tapPicture(book.cover);
    player.wait(1s);
    onSavedPage();
    EXPECT_TRUE(player.seesPicture("backbutton.png"));
    ASSERT_TRUE(player.seesPicture("theEndCard.png"));
    EXPECT_EQ(player.findPicture("theEndCard.png")->centre(), shown);
    EXPECT_EQ(look(), first);

    // The place of the continue button on the card.
    player.tap(player.centre() + Vec{-150, -50});
    player.wait(300ms);
    EXPECT_FALSE(player.seesPicture("theEndCard.png"));
    EXPECT_TRUE(player.seesPicture("backbutton.png"));
    EXPECT_NE(wordInPicture(player), first.page);
}

// Range leaves its end out, hence the + 1 for the last level. Every book is paired with every
// level.
INSTANTIATE_TEST_SUITE_P(
    EveryBookAndLevel, EndCardAtReEntry,
    testing::Combine(testing::Range<std::size_t>(0, books.size()), testing::Range(1, bookLevelCount + 1)),
    [](const testing::TestParamInfo<EndCardAtReEntry::ParamType>& info) {
        // Gives names such as "bookALevel1". A vowel book has the same scene on all its levels, so
        // without the number the names would clash, which the test framework does not allow.
        return std::string{
                   books.at(std::get<0>(info.param)).scenes.at(static_cast<std::size_t>(std::get<1>(info.param) - 1))} +
               "Level" + std::to_string(std::get<1>(info.param));
    });

} // namespace
} // namespace pellumire
