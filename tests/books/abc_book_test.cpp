/*
 * Plays the four levels of the ABC book through a simulated player and compares what is heard and
 * seen with the progress that gets saved. Most cases start from records prepared so that a single
 * page completes a level, since that is where narration, jingle, end card, trophy and the move to
 * the next level meet. Settings are shared by the scenes and outlive them, so several cases leave
 * a scene, change or reset the settings and come back. Level numbers choose both the scene to play
 * and the record to look at, and the two must agree.
 */
#include "app/book_progress.h"
#include "support/book_records.h"
#include "support/play_books.h"

#include <gmock/gmock.h>

namespace pellumire {
namespace {

using testing::ElementsAre;

// Lists the sounds in the order they were heard, by file name alone, leaving out the effect
// channel. A path without a slash is kept whole, because npos + 1 is 0.
std::vector<std::string> voicesHeard(const Player& player) {
    std::vector<std::string> names;
    for (const Hearing& sound : player.heard()) {
        if (sound.channel != channel::effect) names.push_back(sound.path.substr(sound.path.rfind('/') + 1));
    }
    return names;
}

/// All six books have the level and those below, but for one page of the ABC book.
void oneLetterShort(Settings& settings, int level, int page) {
    finishLevelsInAllBooks(settings, level);
    settings.booksLevel = level;
    for (int below = 1; below < level; ++below) settings.levelcomplete[below] = true;
    for (Achievement& trophy : settings.trophies) trophy.status = true;
    BookLevelRecord& abc = settings.books[abcBook].levels[level];
    abc.complete = abc.page[page].complete = false;
}

TEST(AbcLevel1, WaitsForTheNarrationBeforeMovingOnAndInstructsOnce) {
    Player player{{.scene = "bookalphabet"}};
    player.wait(20s);
    doPage(player, 1);
    EXPECT_EQ(player.saved().books[abcBook].levels[1].page[1].complete, true);
    ASSERT_TRUE(player.waitUntil([&] { return wordInPicture(player) == "b"; }));
    doPage(player, 1);
    ASSERT_TRUE(player.waitUntil([&] { return !player.hears("readb.mp3"); }));
    // Page b must still be there almost two and a half seconds after its narration has ended,
    // though its own task was done long before.
    player.wait(2450ms);
    EXPECT_EQ(wordInPicture(player), "b");
    EXPECT_THAT(voicesHeard(player),
                ElementsAre("reada.mp3", "bookalphabetdragletter.mp3", "bookalphabettouchanimal.mp3", "a.mp3", "a.mp3",
                            "ant.mp3", "readb.mp3", "b.mp3", "b.mp3", "bug.mp3"));
}

TEST(AbcLevel1, TheFirstInstructionNeverCutsANarrationButIsDroppedForTheRun) {
    // A way to have a narration start while the first instruction is still waiting for its turn.
    // The talks field is the saved talk setting that the scene opens with.
    struct Way {
        bool talks;
        std::function<void(Player&)> narrate;
    };
    const Way narrationsDuringTheInstructionsWait[] = {
        {true,
         [](Player& player) {
             // The turn cuts page a's narration short, and page b's starts at once.
             ASSERT_TRUE(player.waitUntil([&] { return player.hears("reada.mp3"); }));
             player.wait(500ms);
             player.tap(player.findPicture("arrow1.png")->centre());
         }},
        {false, [](Player& player) {
             ASSERT_TRUE(player.waitUntil([&] { return player.hears("lettera.mp3"); }));
             ASSERT_TRUE(player.waitUntil([&] { return !player.hears("lettera.mp3"); }));
             player.wait(300ms);
             player.tapPicture("talkno.png");
         }}};
    for (const Way& way : narrationsDuringTheInstructionsWait) {
        Player player{{.scene = "bookalphabet", .progress = [&way](Settings& settings) {
                           settings.abctalkOn = way.talks;
                           settings.showBookArrows = true;
                       }}};
        way.narrate(player);
        ASSERT_TRUE(player.waitUntil([&] { return !player.playing(channel::celebration).empty(); }));
        const std::string narration = player.playing(channel::celebration);
        // Waits for the channel to change at all and then asks for silence. Waiting for silence
        // directly would pass over an instruction that had replaced the narration.
        ASSERT_TRUE(player.waitUntil([&] { return player.playing(channel::celebration) != narration; }));
        EXPECT_EQ(player.playing(channel::celebration), "");
        EXPECT_EQ(player.timesHeard("bookalphabetdragletter.mp3"), 0);
    }
}

TEST(AbcLevel1, TheTalkToggleIsSavedAndFollowsAReset) {
    Player player{{.scene = "bookalphabet"}};
    player.tapPicture("talk.png");
    EXPECT_FALSE(player.hears("reada.mp3"));
    EXPECT_EQ(player.saved().abctalkOn, false);
    doPage(player, 1);
    EXPECT_TRUE(player.waitUntil([&] { return player.hears("letterb.mp3"); }));

    player.pressBack();
    // The reset happens while the book is closed, so the scene has to read the talk setting again
    // on opening instead of keeping the value from the last visit.
    player.app().mydataG.settings.reset();
    player.tapPicture(abcCover);
    ASSERT_TRUE(player.waitForScene("bookalphabet"));
    EXPECT_TRUE(player.seesPicture("talk.png") && player.hears("reada.mp3"));
}

TEST(AbcLevel1, TheFirstInstructionDoesNotCutTheTrophysJingleShort) {
    Player player{{.scene = "bookalphabet", .progress = [](Settings& settings) {
                       oneLetterShort(settings, 1, 1);
                       // Trophy 6 is the one left to win, so finishing page 1 leads out to the
                       // book menu while the first instruction may still be pending.
                       settings.trophies[6].status = false;
                   }}};
    doPage(player, 1);
    ASSERT_TRUE(player.waitForScene("bookmenu"));
    EXPECT_EQ(player.timesHeard("theend1.mp3"), 1);
    EXPECT_EQ(player.timesHeard("bookalphabetdragletter.mp3"), 0);
}

TEST(AbcLevel2, AWrongLetterGlidesBackAndRecordsNothing) {
    Player player{{.scene = "lettermatch"}};
    const auto texts = player.texts();
    ASSERT_EQ(texts.size(), 3U);
    // The right letter is the last of the three texts, so the first two are the wrong ones. Their
    // places are remembered before the drag, since a letter has to glide back to exactly where it
    // was.
    for (const Sight& wrong : {texts[0], texts[1]}) {
        EXPECT_NE(wrong.name, "a");
        player.drag(wrong.centre(), player.centre() + Vec{0, 215});
        player.wait(500ms);
        EXPECT_EQ(looseLetter(player, wrong.name), wrong.centre());
    }
    EXPECT_EQ(player.timesHeard("can2-18.mp3"), 2);
    EXPECT_EQ(pagesDone(player.saved().books[abcBook].levels[2]), 0);
}

TEST(AbcLevel2, KeepsRecordingItsOwnLevelAfterTheBooksHaveMovedOn) {
    Player player{{.scene = "lettermatch", .progress = [](Settings& settings) { oneLetterShort(settings, 2, 1); }}};
    doPage(player, 2);
    // Finishing the last page moves booksLevel from 2 to 3 while the level 2 scene is still open.
    // The page done next must count for level 2, so level 3 has to stay empty.
    ASSERT_TRUE(player.waitUntil([&] { return player.saved().booksLevel == 3; }));
    player.tapPicture("pageselectoricon.png");
    player.wait(800ms);
    player.tapText("Page 2");
    player.wait(100ms);
    doPage(player, 2);
    EXPECT_EQ(player.timesHeard("678DingShorter.mp3"), 2);
    EXPECT_EQ(pagesDone(player.saved().books[abcBook].levels[3]), 0);
}

TEST(AbcLevel3, TheLastLetterBringsTheWholeEndCardAndTheNextPassGoesOnUnderIt) {
    Player player{{.scene = "lettermatchhard", .progress = [](Settings& settings) {
                       oneLetterShort(settings, 3, 24);
                       // Book 1 is held back so that the ABC book finishes level 3 while the six
                       // books together do not; booksLevel therefore stays at 3 below.
                       settings.books[1].levels[3].complete = false;
                   }}};
    // The number shown is the count of letters done: 25 with x missing, 0 when the next pass
    // starts, and 1 after its first letter.
    EXPECT_TRUE(player.seesText("25"));
    ASSERT_EQ(wordInPicture(player), "x");
    doPage(player, 3);
    const Vec box = player.centre() + Vec{0, 250};
    // A small drag on the box just after the match must not keep the jingle from coming.
    player.drag(box, box + Vec{5, 5});
    ASSERT_TRUE(player.waitUntil([&] { return player.hears("theend1.mp3"); }));

    // The animal and its name go on to the next letter, which cuts the jingle short.
    ASSERT_TRUE(player.waitUntil([&] { return wordInPicture(player) != "x"; }));
    EXPECT_FALSE(player.hears("theend1.mp3"));
    player.wait(2s);
    EXPECT_EQ(player.timesHeard("678DingShorter.mp3"), 1);
    EXPECT_TRUE(player.seesText("0"));
    EXPECT_EQ(player.findPicture("theEndCard.png")->centre(), (player.centre() + Vec{0, -100}));
    // Finishing level 3 also fills in the pages of level 4 for this book, which were never played
    // here.
    EXPECT_TRUE(allPagesDone(player.saved().books[abcBook].levels[4]));
    EXPECT_EQ(player.saved().booksLevel, 3);

    // The tiles go on taking touches under the card.
    doPage(player, 3);
    player.wait(1s);
    EXPECT_EQ(player.timesHeard("678DingShorter.mp3"), 2);
    EXPECT_TRUE(player.seesText("1"));
    EXPECT_TRUE(player.seesPicture("theEndCard.png"));
}

TEST(AbcLevel3, ComesBackToTheLetterItWasLeftOnAndStartsAfreshAfterAReset) {
    // Left as the right tile swells, once its match is recorded, and before the end card of the last letter.
    for (const auto& [lettersLeft, stay] : {std::pair{2, 0ms}, {2, 600ms}, {1, 1500ms}}) {
        SCOPED_TRACE(testing::Message() << lettersLeft << " left, " << toSeconds(stay) << " s");
        Player player{{.scene = "lettermatchhard", .progress = [&](Settings& settings) {
                           oneLetterShort(settings, 3, 1);
                           settings.books[1].levels[3].complete = false;
                           if (lettersLeft == 2) settings.books[abcBook].levels[3].page[2].complete = false;
                       }}};
        const std::string first = wordInPicture(player);
        doPage(player, 3);
        player.wait(stay);
        player.pressBack();
        player.app().engine.scenes().open("lettermatchhard");
        player.wait(3s);
        EXPECT_EQ(wordInPicture(player), first);
        EXPECT_FALSE(player.seesPicture("theEndCard.png"));
    }

    // The scene is left with 25 letters done and the settings are reset before it opens again. One
    // match must then give a count of 1 and an unfinished level, which would fail if the old count
    // had been carried over.
    Player player{{.scene = "lettermatchhard", .progress = [](Settings& settings) { oneLetterShort(settings, 3, 1); }}};
    player.pressBack();
    player.app().mydataG.settings.reset();
    player.app().engine.scenes().open("lettermatchhard");
    doPage(player, 3);
    player.wait(600ms);
    EXPECT_EQ(pagesDone(player.saved().books[abcBook].levels[3]), 1);
    EXPECT_EQ(player.saved().books[abcBook].levels[3].complete, false);
}

TEST(AbcLevel4, ThePairSaysItsSoundAtATapAndOnlyItsNameAtTwo) {
    Player player{{.scene = "bookalphabetlevel4"}};
    doPage(player, 4);
    player.tapText("B`b");
    player.wait(1s);
    // Two taps with no wait between them count as one gesture. It gives letterb.mp3 alone, so
    // b.mp3 from the earlier single tap stays the only one in the list.
    player.tapText("B`b");
    player.tapText("B`b");
    player.wait(1s);
    player.tapPicture("b.png");
    EXPECT_THAT(voicesHeard(player), ElementsAre("b.mp3", "letterb.mp3", "bug.mp3"));
    // Page a was done by doPage, and page b by the taps on its pair and its picture.
    EXPECT_EQ(pagesDone(player.saved().books[abcBook].levels[4]), 2);
}

TEST(AbcBook, APageThatTurnsBehindTheSelectorBringsTheArrowsBack) {
    Player player{{.scene = "lettermatch", .progress = [](Settings& settings) { settings.showBookArrows = true; }}};
    doPage(player, 2);
    // The selector is opened after the page is done but before it turns, so the turn happens
    // behind it. The arrows are hidden at first and must be back after the turn, while the
    // selector still shows its page names.
    player.tapPicture("pageselectoricon.png");
    EXPECT_FALSE(player.seesPicture("arrow1.png"));
    ASSERT_TRUE(player.waitUntil([&] { return player.saved().books[abcBook].currentPage == 2; }, 4s));
    EXPECT_TRUE(player.seesPicture("arrow1.png") && player.seesText("Page 1"));
}

TEST(AbcBook, LeavingAtAnyMomentOfALevelsFinishLosesNothingAndLeavesNothingRunning) {
    int level = 0;
    for (const char* scene : {"bookalphabet", "lettermatch", "lettermatchhard"}) {
        // The counter follows the order of the scene names, so level 1 is bookalphabet and level 3
        // is lettermatchhard.
        ++level;
        // Level 3 counts a letter only once it has stopped bouncing.
        for (Duration stay = 550ms; stay < 9s; stay += 1100ms) {
            SCOPED_TRACE(testing::Message() << scene << " left after " << toSeconds(stay) << " s");
            Player player{
                {.scene = scene, .progress = [&](Settings& settings) { oneLetterShort(settings, level, 1); }}};
            doPage(player, level);
            player.wait(stay);
            player.pressBack();
            // Counted right after leaving: a timer or callback that outlived the scene would add a
            // sound during the next six seconds.
            const std::size_t heard = player.heard().size();
            player.wait(6s);
            EXPECT_EQ(player.scene(), "bookmenu");
            EXPECT_EQ(player.heard().size(), heard);
            // The step to the next level must have been saved even when the scene was left early
            // in its finish.
            EXPECT_EQ(player.saved().booksLevel, level + 1);
        }
    }
}

TEST(AbcBook, AsTheSixthBookLeadsToTheTrophyEvenIfAPageIsTurnedMeanwhile) {
    Player player{{.scene = "bookalphabetlevel4", .progress = [](Settings& settings) {
                       oneLetterShort(settings, 4, 1);
                       settings.trophies[4].status = false;
                       // Another book is left open at page 7, to show that finishing the level for
                       // all books sends it back to page 1.
                       settings.books[2].currentPage = 7;
                   }}};
    player.wait(5s);
    doPage(player, 4);
    ASSERT_TRUE(player.waitUntil([&] { return player.hears("theend1.mp3"); }, 2s));
    ASSERT_TRUE(player.waitUntil([&] { return player.overlay() == "trophywinner"; }));
    EXPECT_EQ(player.saved().trophies[4].status, true);
    EXPECT_EQ(player.saved().books[2].currentPage, 1);
}

} // namespace
} // namespace pellumire
