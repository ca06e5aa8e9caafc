/*
 * Plays the vowel books from the first touch of a letter to the award at the end of a level. One
 * test asks the rules for placing letters directly; the others drag letters as a child would and
 * compare the pictures, sounds and saved records. Most use book O, whose page 1 is "dog", 2 is
 * "Tom", 3 is "jog", and 14 to 16 are "pop", "mom" and "mop". The waits are part of what is
 * checked, since a built word sets off a chain of speech, story and page turn that a swipe or back
 * can cut at any point.
 */
#include "app/book_progress.h"
#include "support/book_records.h"
#include "support/play_books.h"
#include "vowelbooks/word_slots.h"

#include <gmock/gmock.h>

#include <span>

namespace pellumire {
namespace {

using testing::ElementsAre;
using vowelbooks::Verdict;

/// Book O on a page, entered through the page selector.
class BookO : public Player {
public:
    // The caller's own step runs last, so it can add to the level and page or replace the settings
    // altogether.
    BookO(
        int level, int page, const std::function<void(Settings&)>& more = [](Settings&) {})
        : Player({.scene = "bookO", .progress = [&](Settings& settings) {
                      settings.booksLevel = level;
                      settings.books[4].currentPage = page;
                      more(settings);
                  }}) {
        // On page 1 the book is ready at once. From any other saved page the selector comes up
        // first, and needs 800 ms before its card can be tapped.
        if (page == 1) return;
        wait(800ms);
        tapText("Page " + std::to_string(page));
        wait(100ms);
    }

    // Reads what was saved and not what the running scene holds, so a change that was never
    // written shows up.
    BookRecord book() const { return saved().books[4]; }
    bool waitForEndCard() {
        return waitUntil([&] { return seesPicture("theEndCard.png"); });
    }
};

TEST(WordSlots, TakeTheRightLetterOnceAndInOrderIfAsked) {
    // Offers each drop in turn to one and the same word, so that an accepted letter counts for the
    // drops after it.
    const auto verdicts = [](bool forceOrder, const std::vector<std::pair<char, int>>& drops) {
        vowelbooks::WordSlots slots{"pop", forceOrder};
        std::vector<Verdict> results;
        results.reserve(drops.size());
        for (const auto& [letter, slot] : drops) results.push_back(slots.offer(Letter::of(letter), slot));
        return results;
    };
    // In free order the last p is taken first. The same drop again is wrong because the slot is
    // full, p is wrong in the middle slot, and the first slot still takes its own p.
    EXPECT_THAT(verdicts(false, {{'p', 2}, {'p', 2}, {'p', 1}, {'p', 0}}),
                ElementsAre(Verdict::accepted, Verdict::wrong, Verdict::wrong, Verdict::accepted));
    // In forced order a right letter for a later slot is out of order until the slots before it
    // are filled. The x is plainly wrong: a letter that does not belong is reported as such even
    // where the order is broken too.
    EXPECT_THAT(verdicts(true, {{'o', 1}, {'p', 0}, {'p', 2}, {'x', 2}}),
                ElementsAre(Verdict::outOfOrder, Verdict::accepted, Verdict::outOfOrder, Verdict::wrong));
}

using EveryWord = testing::TestWithParam<std::tuple<int, bool>>;

TEST_P(EveryWord, CanBeBuiltAndIsSavedAtOnce) {
    const auto [level, inOrder] = GetParam();
    int number = 0;
    for (const char* scene : {"bookA", "bookE", "bookI", "bookO", "bookU"}) {
        ++number;
        Player player{
            {.scene = scene, .screen = inOrder ? wideScreen : narrowScreen, .progress = [](Settings& settings) {
                 settings = {.readStory = false,
                             .booksLevel = std::get<0>(GetParam()),
                             .booksForceOrder = std::get<1>(GetParam())};
             }}};
        // The wait stands in the loop's step, so it comes after the check of the saved page. The
        // page must be saved with the last drop, not with the turn that follows.
        for (int page = 1; page <= vowelBookPages; ++page, player.wait(2400ms)) {
            // Where the order is free the letters go in as 2, 0, 1, which a forced order would
            // refuse.
            for (const int slot : inOrder ? std::array{0, 1, 2} : std::array{2, 0, 1}) dragToSlot(player, slot);
            ASSERT_EQ(pagesDone(player.saved().books[number].levels[level]), page) << wordInPicture(player);
        }
        EXPECT_EQ(player.saved().books[number].levels[level].complete, true);
        EXPECT_EQ(player.timesHeard("can2-18.mp3"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryWord, testing::Combine(testing::Values(1, 2, 3), testing::Bool()));

TEST(VowelBook, ABuiltWordIsSpokenThenItsStoryAndThenThePageTurns) {
    BookO player{1, 2};
    player.wait(1s);
    doPage(player, 1);
    // The last drop's own sound, which serves as the zero point for the time to the story.
    const Hearing drop = player.heard().back();
    // Marks where the new sounds begin, so that those of the drags stay out of the list below.
    const auto before = std::ssize(player.heard());
    ASSERT_TRUE(player.waitUntil([&] { return player.hears("tomstory.mp3"); }));
    EXPECT_NEAR(toSeconds(player.now() - drop.time), 1.49, 0.02);
    ASSERT_TRUE(player.waitUntil([&] { return !player.hears("tomstory.mp3"); }));
    // The page is still there 780 ms after the story and has turned 550 ms later, so the turn
    // falls between 780 and 1330 ms.
    player.wait(780ms);
    EXPECT_EQ(wordInPicture(player), "Tom");
    player.wait(550ms);

    std::vector<std::string> since;
    for (const Hearing& sound : std::span{player.heard()}.subspan(static_cast<std::size_t>(before))) {
        // Keeps the file name and adds the channel, as in "Tom.mp3 4". A path without a slash
        // would stay whole, since npos + 1 is 0.
        since.push_back(sound.path.substr(sound.path.rfind('/') + 1) + " " +
                        std::to_string(static_cast<int>(sound.channel)));
    }
    // The word, its story, the turning page and then the next page's word, each once and in this
    // order.
    EXPECT_THAT(since, ElementsAre("Tom.mp3 4", "tomstory.mp3 5", "cardflip-06.mp3 3", "jog.mp3 4"));
    EXPECT_EQ(player.book().currentPage, 3);
}

TEST(VowelBook, RefusedLettersGoBackAndTheOrderIsExplainedOnce) {
    for (const int level : {1, 3}) {
        BookO player{level, 1, [](Settings& settings) { settings.booksForceOrder = true; }};
        const Vec home = looseLetter(player, "g");
        const Vec aside = player.centre() + Vec{285.5F, 100};
        // A letter let go away from the slots is not refused, so it stays where it was put on both
        // levels.
        player.drag(home, aside);
        player.wait(1s);
        EXPECT_EQ(looseLetter(player, "g"), aside);
        // The g of "dog" does not belong in the first slot. Level 1 sends a refused letter to its
        // first place, level 3 back to where this drag began.
        player.drag(aside, wordSlot(player, 0));
        player.wait(1s);
        EXPECT_EQ(looseLetter(player, "g"), level == 1 ? home : aside);

        // Now the g goes to its own slot, but before d and o, so it is refused for the order.
        for (int attempt = 0; attempt < 2; ++attempt, player.wait(8s)) dragToSlot(player, 2);
        EXPECT_EQ(looseLetter(player, "g"), (level == 1 ? home : player.centre() + Vec{400, 75}));
        EXPECT_EQ(player.timesHeard("loser/short/002.mp3"), 2);
        // Three refusals in all make two of the one sound and a single explanation, so the second
        // try out of order is not explained again.
        EXPECT_EQ(player.timesHeard("draglettersinorder.mp3"), 1);
    }
}

TEST(VowelBook, EachLetterStaysUnderItsOwnFingerEvenIfCaughtOnItsWayHome) {
    BookO player{3, 1};
    const Vec d = looseLetter(player, "d");
    const Vec z = looseLetter(player, "z");
    // The z is refused by "dog" and sets off for home. The press that follows catches it at once,
    // before it has got anywhere.
    player.drag(z, wordSlot(player, 0));
    player.press(wordSlot(player, 0), 1);
    // Taken 10, 10 off its centre. The letter keeps that distance to the finger: with the finger
    // at 310, 410 it must lie at 300, 400.
    player.press(d + Vec{10, 10}, 2);
    player.move({100, 400}, 1);
    player.move({310, 410}, 2);
    // A second is ample time for an unfinished way home to pull the caught letter from under the
    // finger.
    player.wait(1s);
    EXPECT_EQ(looseLetter(player, "z"), (Vec{100, 400}));
    EXPECT_EQ(looseLetter(player, "d"), (Vec{300, 400}));

    player.release(wordSlot(player, 1), 1);
    player.wait(1s);
    // Home is still its first place, not the one where it was caught.
    EXPECT_EQ(looseLetter(player, "z"), z);
}

TEST(VowelBook, ALetterPushedOffTheScreenCanStillBeFetched) {
    BookO player{1, 1};
    player.drag(looseLetter(player, "d"), {1200, -200});
    // Builds the whole word, which needs the d that was just dragged past the edge.
    doPage(player, 1);
    EXPECT_EQ(pagesDone(player.book().levels[1]), 1);
}

TEST(VowelBook, ASwipeTurnsThePageUnderTheEndCardWhereOnlyTheKeyboardRestsOnEveryVisit) {
    for (const int level : {1, 3}) {
        SCOPED_TRACE(level);
        // Page 16 is the last, so finishing it brings the end card. Without the story and the
        // forced order of the app the card comes directly.
        BookO player{level, 16, [](Settings& settings) {
                         settings.fingerSwipe = true;
                         settings.readStory = settings.forceAppOrder = false;
                     }};
        doPage(player, level);
        ASSERT_TRUE(player.waitForEndCard());
        player.wait(1s);

        // A swipe away from the card's buttons turns the page behind it.
        player.drag({300, 100}, {500, 100}, 100ms);
        player.wait(200ms);
        ASSERT_EQ(wordInPicture(player), "mom");
        // On level 1 the loose letters can still be moved under the card, while the keyboard of
        // level 3 rests. The same must hold after the return, on another page.
        EXPECT_EQ(takesALetter(player), level == 1);

        player.pressBack();
        player.tapPicture("bookoicon.png");
        player.wait(1s);
        player.tapText("Page 14");
        player.wait(200ms);
        ASSERT_EQ(wordInPicture(player), "pop");
        EXPECT_TRUE(player.seesPicture("backbutton.png"));
        EXPECT_EQ(takesALetter(player), level == 1);

        player.tap(player.centre() + Vec{-150, -50});
        player.wait(200ms);
        EXPECT_FALSE(player.seesPicture("theEndCard.png"));
        // Counted anew because page 16 is already done. One more page shows that the keyboard
        // wakes up again when the card goes.
        const int done = pagesDone(player.book().levels[level]);
        doPage(player, level);
        EXPECT_EQ(pagesDone(player.book().levels[level]), done + 1);
    }
}

TEST(VowelBook, EveryTileOfABuiltWordSwellsButTheCopyOfADoubledLetterKeepsStill) {
    // "pop" and "mom" begin and end with the same letter, which is the case with the copy.
    for (const int page : {13, 14, 15}) {
        BookO player{3, page, [](Settings& settings) { settings.readStory = false; }};
        const std::string word = wordInPicture(player);
        // Finds tiles by the slot's place and the letter together. The list is shorter than three
        // while a tile is not in its place, which is why the loop below takes the smaller of the
        // two sizes.
        const auto slotHeights = [&] {
            std::vector<float> heights;
            for (int slot = 0; slot < 3; ++slot) {
                for (const Sight& text : player.texts()) {
                    if (text.centre().x == wordSlot(player, slot).x && text.name == word.substr(slot, 1))
                        heights.push_back(text.bounds.size().height);
                }
            }
            return heights;
        };
        doPage(player, 3);
        // Each tile has had its own bounce by now; the word's swell comes next.
        player.wait(500ms);
        std::vector<float> swollen(3);
        // Looks at every step for half a second and keeps the greatest height, as a single look
        // could fall beside the peak.
        for (const Duration until = player.now() + 500ms; player.now() < until; player.step()) {
            const auto heights = slotHeights();
            for (std::size_t slot = 0; slot < std::min(heights.size(), swollen.size()); ++slot)
                swollen[slot] = std::max(swollen[slot], heights[slot]);
        }
        player.wait(500ms);
        const auto resting = slotHeights();
        ASSERT_EQ(resting.size(), 3U) << word;
        // On "pop" and "mom" the copy fills the first slot, and the tile itself the third.
        for (std::size_t slot = 0; slot < 3; ++slot) {
            if (slot == 0 && word.front() == word.back()) {
                // Exactly equal: the copy must not grow at all, while every other tile reaches
                // more than 1.3 times its resting height.
                EXPECT_EQ(swollen[slot], resting[slot]) << word;
            } else {
                EXPECT_GT(swollen[slot], resting[slot] * 1.3F) << word << slot;
            }
        }
    }
}

TEST(VowelBook, ATurnCutsTheStoryWithoutTurningTwiceAndOnlyQuickLongSwipesTurn) {
    BookO player{2, 1, [](Settings& settings) { settings.fingerSwipe = true; }};
    // None of these three may turn the page. The first goes back from page 1, the second is only
    // 100 long, and the third is long enough but takes 300 ms. The story of "dog" below proves
    // that the book is still on page 1.
    player.drag({300, 300}, {500, 300}, 100ms);
    player.drag({500, 300}, {400, 300}, 100ms);
    player.drag({500, 300}, {200, 300}, 300ms);
    doPage(player, 2);
    ASSERT_TRUE(player.waitUntil([&] { return player.hears("dogstory.mp3"); }));
    // At 101 long and 200 ms this swipe just counts, and it cuts the story short.
    player.drag({500, 300}, {399, 300}, 200ms);
    // Time for the rest of the cut story to turn the page a second time, which would show "jog" in
    // place of "Tom".
    player.wait(10s);
    EXPECT_EQ(wordInPicture(player), "Tom");
}

TEST(VowelBook, TheSelectorShowsTheSavedPageAndWhatIsDoneAndScrollsWithoutChoosing) {
    BookO player{2, 16, [](Settings& settings) {
                     // Page 15 is done on the level being played, page 14 only on another one. The
                     // selector must show the picture of the first alone.
                     settings.books[4].levels[2].page[15].complete = true;
                     settings.books[4].levels[1].page[14].complete = true;
                 }};
    EXPECT_EQ(wordInPicture(player), "mop");
    player.tapPicture("pageselectoricon.png");
    player.wait(800ms);
    EXPECT_TRUE(player.seesPicture("Obook/page15.png"));
    EXPECT_FALSE(player.seesPicture("Obook/page14.png"));
    const Vec card = player.findText("Page 15")->centre();
    // Starts on a card, so the drag must scroll the row and not choose the page under the finger.
    player.drag(card, card + Vec{400, 0});
    player.wait(3s);
    EXPECT_FALSE(player.seesText("Page 16"));
    player.tapPicture("pageselectoricon.png");
    // Neither the scrolling nor closing the selector has changed the saved page.
    EXPECT_EQ(player.book().currentPage, 16);
}

TEST(VowelBook, TheEyeShowsEachLettersAnimalUntilTheNextVisit) {
    BookO player{4, 14};
    player.tapPicture("eyeclosed.png");
    // Finishing "pop" turns to page 15, so the animals found below are those of "mom": the eye
    // stays open from one page to the next.
    doPage(player, 4);
    std::string animals;
    for (const Sight& picture : player.pictures()) {
        // A width of 145 picks out the animals. Their names end in a letter and ".png", so the
        // fifth character from the end is the letter: "o.png" gives o.
        if (picture.bounds.size().width == 145) animals += picture.name[picture.name.size() - 5];
    }
    EXPECT_EQ(animals, "mom");
    player.tapPicture("backbutton.png");
    player.tapPicture("bookoicon.png");
    ASSERT_TRUE(player.waitForScene("bookO"));
    EXPECT_TRUE(player.seesPicture("eyeclosed.png") && !player.seesPicture("o.png"));
}

TEST(VowelBook, TheEndCardsButtonsWorkOnlyWhileItIsDownAndItNeverStopsHalfWay) {
    BookO player{1, 16, [](Settings& settings) {
                     // Everything falls back to its default except the books, which are carried
                     // over because they hold the saved page 16.
                     settings = {
                         .fingerSwipe = true, .readStory = false, .forceAppOrder = false, .books = settings.books};
                 }};
    const Vec continueButton = player.centre() + Vec{-150, -50};
    doPage(player, 1);
    player.wait(2s);
    // Turns back to page 15 after the last word is built. The tap at the continue button's place
    // then has to do nothing, so the word is still "mom".
    player.drag({300, 100}, {500, 100}, 100ms);
    player.wait(3s);
    player.tap(continueButton);
    player.wait(200ms);
    ASSERT_EQ(wordInPicture(player), "mom");

    player.drag({500, 100}, {300, 100}, 100ms);
    doPage(player, 1);
    // Returns as soon as the card is in sight, so back is pressed without waiting for it to come
    // to rest.
    ASSERT_TRUE(player.waitForEndCard());
    EXPECT_FALSE(player.seesPicture("backbutton.png"));
    player.pressBack();
    player.tapPicture("bookoicon.png");
    player.wait(1s);
    player.tapText("Page 16");
    player.wait(200ms);
    // On the return the card is at its resting place at once, wherever it was when the book was
    // left.
    EXPECT_EQ(player.findPicture("theEndCard.png")->centre(), (player.centre() + Vec{0, -100}));
    player.tap(continueButton);
    player.wait(200ms);
    // The last page is followed by the first.
    EXPECT_EQ(wordInPicture(player), "dog");
    EXPECT_FALSE(player.seesPicture("theEndCard.png"));
}

TEST(VowelBook, LeavingAtAnyMomentOfALevelsLastWordLosesNothingAndLeavesNothingRunning) {
    // Each round leaves 700 ms later than the one before, from the moment of the last drop up to
    // 7.7 seconds after it, to catch every stage of the level's end.
    for (Duration stay{}; stay < 8s; stay += 700ms) {
        // Level 2 is finished in all books and then opened again for this one word, so page 9
        // completes the level everywhere. Trophies 1 and 6 are marked as awarded, which leaves
        // trophy 2 as the one to come.
        BookO player{2, 9, [](Settings& settings) {
                         finishLevelsInAllBooks(settings, 2);
                         settings.levelcomplete[1] = settings.trophies[1].status = settings.trophies[6].status = true;
                         settings.books[4].levels[2].complete = settings.books[4].levels[2].page[9].complete = false;
                     }};
        doPage(player, 2);
        // Either the book has gone to the menu by itself within the stay, or back takes the child
        // there in the middle of things.
        if (!player.waitForScene("bookmenu", stay)) player.pressBack();
        player.wait(100ms);
        // Answers the award if it is up; the scene must remain the book menu either way.
        player.pressBack();
        // From here on nothing may sound for ten seconds, or something from the book or the award
        // is still running.
        const std::size_t heard = player.heard().size();
        player.wait(10s);
        EXPECT_EQ(player.scene(), "bookmenu");
        EXPECT_EQ(player.heard().size(), heard);
        // The next level and the trophy are there even with no stay at all, so neither may depend
        // on the end of the level being watched.
        EXPECT_EQ(player.saved().booksLevel, 3);
        EXPECT_EQ(player.saved().trophies[2].status, true);
    }
}

} // namespace
} // namespace pellumire
