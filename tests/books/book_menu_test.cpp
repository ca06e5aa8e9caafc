/*
 * Checks how saved progress turns into locks, bars and trophies, first on bare Settings and then
 * through the book menu. Finished pages become finished levels when the progress is rolled up, and
 * those decide which books and levels are open. The menu repairs incomplete settings, opens books
 * behind a loading screen, saves the choices of its dialog and hands out trophies one at a time.
 */
#include "app/book_progress.h"
#include "books/book_order.h"
#include "support/book_records.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace pellumire {
namespace {

using testing::ElementsAre;

/// A letter for each bar: Done, Some, Open or Locked, small when it is faint. A locked book starts with a star.
std::string looksOf(const Settings& settings, int book) {
    std::string looks = books::isLocked(settings, book) ? "*" : "";
    for (int level = 1; level <= bookLevelCount; ++level) {
        looks += (books::isBarFaint(settings, book, level)
                      ? "dsol"
                      : "DSOL")[static_cast<int>(books::barState(settings, book, level))];
    }
    return looks;
}

TEST(BookOrder, LocksAndBarsFollowTheChildThroughTheBooks) {
    Settings settings;
    const auto abcAndA = [&] { return looksOf(settings, abcBook) + " " + looksOf(settings, 1); };
    EXPECT_EQ(abcAndA(), "Olll *llll");
    settings.books[abcBook].levels[1].page[3].complete = true;
    EXPECT_EQ(abcAndA(), "Slll *llll");
    finishLevel(settings.books[abcBook].levels[1]);
    // Finishing level 1 of the ABC book is what unlocks the next book.
    EXPECT_EQ(abcAndA(), "Dlll Olll");
    finishLevelsInAllBooks(settings, 1);
    rollUpBookProgress(settings);
    // Once all books have level 1, level 2 opens in the ABC book and book 1 is locked again until
    // its turn comes. The faint bars now start at level 3.
    EXPECT_EQ(abcAndA(), "DOll *DLll");
    // A flag that was never set must act like one that is false: nothing is locked, though the
    // later levels stay faint.
    for (const Flag notInOrder : {Flag{false}, Flag{}}) {
        settings.forceAppOrder = notInOrder;
        EXPECT_EQ(abcAndA(), "DOoo DOoo");
    }
    settings.forceAppOrder = true;
    settings.booksLevel = 4;
    // At book level 4 no bar is faint any more, but the order still locks levels.
    EXPECT_EQ(abcAndA(), "DOLL DLLL");
}

TEST(BookProgress, TheRollUpRecordsEachLevelOnceAndGrantsTheAbcReadingLevel) {
    Settings settings;
    for (BookRecord& book : settings.books) {
        // Marks the pages and leaves out level 3. The levels themselves are left for the roll-up
        // to mark.
        for (const int level : {1, 2, 4}) finishPages(book.levels[level]);
    }
    rollUpBookProgress(settings);
    // The first element belongs to level 1, so levels 1 and 2 are recorded, and that takes
    // booksLevel to 3.
    EXPECT_THAT(std::vector(settings.levelcomplete.begin(), settings.levelcomplete.end()),
                ElementsAre(true, true, false, false));
    EXPECT_EQ(settings.booksLevel, 3);
    // The pages of level 4 are done, but the ABC book gets that level only with level 3, which is
    // still open.
    EXPECT_EQ(settings.books[abcBook].levels[4].complete, false);

    settings.booksLevel = 1;
    finishPages(settings.books[abcBook].levels[3]);
    rollUpBookProgress(settings);
    EXPECT_EQ(settings.books[abcBook].levels[4].complete, true);
    // The ABC book gains level 4 too late in this pass for the shared record, so it takes a second
    // roll-up to set levelcomplete[4].
    EXPECT_EQ(settings.levelcomplete[4], false);
    rollUpBookProgress(settings);
    EXPECT_EQ(settings.levelcomplete[4], true);
    // booksLevel was put back to 1 by hand above. Levels already recorded must not raise it again,
    // so a child may stay at a lower level.
    EXPECT_EQ(settings.booksLevel, 1);
}

TEST(BookMenu, RepairsARecordWithoutABookLevel) {
    // The player is const because opening the menu is all it takes: the repair replaces the whole
    // record with the defaults and saves it.
    const Player player{{.scene = "bookmenu", .progress = [](Settings& settings) {
                             settings = {.showBookArrows = true, .booksForceOrder = true, .lacksBooksLevel = true};
                         }}};
    EXPECT_EQ(player.saved(), Settings{});
}

TEST(BookMenu, ALockedBookStaysShutAndAnOpenOneLoadsOnlyTheFirstTime) {
    Player player{{.scene = "bookmenu"}};
    player.tapPicture("bookuicon.png");
    player.wait(1s);
    EXPECT_TRUE(player.heard().empty());

    // Both rounds use the same player, as the loading screen is tied to the first opening of the
    // book in a run.
    for (const bool first : {true, false}) {
        player.tapPicture("bookabcicon.png");
        player.wait(100ms);
        // A press on back shortly after the book was chosen must not call off the opening.
        player.tapPicture("backbutton.png");
        EXPECT_EQ(player.seesPicture("loadingscreen.png"), first);
        EXPECT_EQ(player.hears("loadingscreensound.mp3"), first);
        player.wait(500ms);
        EXPECT_EQ(player.scene(), "bookalphabet");
        EXPECT_FALSE(player.hears("loadingscreensound.mp3"));
        player.pressBack();
        EXPECT_FALSE(player.seesPicture("loadingscreen.png"));
    }
}

TEST(BookMenu, TheDialogSavesEachChoiceAndRefusesALockedLevel) {
    // With level 1 recorded, level 2 may be chosen while level 3 is still locked.
    Player player{{.scene = "bookmenu", .progress = [](Settings& settings) { settings.levelcomplete[1] = true; }}};
    player.tapText(" Book\nSettings");
    player.wait(100ms);
    player.tapPicture("level3ButtonOff.png");
    EXPECT_TRUE(player.hears("finallevelselect.mp3"));
    // Closing the refusal also cuts its sound short, and the saved level has not changed.
    player.tapText("Ok");
    player.wait(100ms);
    EXPECT_FALSE(player.hears("finallevelselect.mp3"));
    EXPECT_EQ(player.saved().booksLevel, 1);

    player.tapPicture("level2ButtonOff.png");
    EXPECT_TRUE(player.seesText("Level 2") && player.seesPicture("level2ButtonOn.png"));
    // This press is what ends up in readStory, as the sound and the saved value below show.
    player.tapPicture("forceOrderButtonYes.png");
    EXPECT_TRUE(player.hears("storytellingoff.mp3"));
    // While the dialog is open, the menu's back button must not leave the scene.
    player.tapPicture("backbutton.png");
    player.tapText("Done");
    player.wait(100ms);
    EXPECT_FALSE(player.seesText("Select Level"));
    EXPECT_EQ(player.scene(), "bookmenu");
    EXPECT_EQ(player.saved().booksLevel, 2);
    EXPECT_EQ(player.saved().readStory, false);
}

TEST(BookMenu, AwardsItsTrophiesInOrderAndTheFirstLevelsTurnsOnSpellingOrder) {
    Player player{{.scene = "bookmenu", .progress = [](Settings& settings) { finishLevelsInAllBooks(settings, 4); }}};
    // Every level is finished from the start, so five trophies are due at once and must come one
    // after the other in this order. booksForceOrder is still off at trophy 6 and goes on with
    // trophy 1.
    for (const int trophy : {6, 1, 2, 3, 4}) {
        player.wait(600ms);
        EXPECT_TRUE(player.seesPicture("trophy" + std::to_string(trophy) + ".png"));
        EXPECT_EQ(player.saved().trophies[trophy].status, true);
        EXPECT_EQ(player.saved().booksForceOrder, trophy != 6);
        player.tapText("Done");
        // A book pressed between two awards must not leave its loading screen up.
        player.wait(100ms);
        if (trophy != 4) player.tapPicture("bookuicon.png");
    }
    player.wait(600ms);
    // Joining the two names checks both at once: the scene is the menu and no overlay is left.
    EXPECT_EQ(player.scene() + player.overlay(), "bookmenu");
    EXPECT_TRUE(player.seesPicture("backbutton.png"));
    EXPECT_FALSE(player.seesPicture("loadingscreen.png"));
}

} // namespace
} // namespace pellumire
