/*
 * Checks the hidden test menu and the double tap on the credits page that opens it. The menu's
 * rows write straight into the live settings, while player.saved() gives what has been stored, and
 * the tests compare the two. Game rows leave the store alone until something else saves, whereas
 * the book row and the finger swipe button save at once.
 */
#include "support/play_parent.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace pellumire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

bool isRead(const BookLevelRecord& level) {
    // A level counts as read only if its own flag and those of all its pages are set, so a row
    // that sets just one of them is noticed.
    return level.complete == true &&
           std::ranges::all_of(level.page, [](const PageRecord& page) { return page.complete == true; });
}

TEST(Credits, OnlyADoubleTapOnTheStripOpensTheTestMenu) {
    Player player{{.scene = "creditspage"}};
    EXPECT_TRUE(isNamed(player.playing(channel::celebration), "cousins.mp3"));
    const Vec strip = player.centre() + Vec{275, -50};
    // Three quick taps, but only the last is on the strip, so taps elsewhere must not count
    // towards the double tap. The wait then keeps that one from pairing with the next.
    for (const Vec place : {strip + Vec{0, 100}, strip + Vec{0, 100}, strip}) player.tap(place);
    player.wait(1s);
    player.tap(strip);
    EXPECT_EQ(player.scene(), "creditspage");
    player.tap(strip);
    EXPECT_EQ(player.scene(), "settingshiddenmenu");
    EXPECT_FALSE(player.hears("cousins.mp3"));

    EXPECT_THAT(radiosOn(player), IsEmpty());
    pressButton(player, "Done");
    // Coming back starts the music of the credits page afresh, which makes the second time.
    EXPECT_EQ(player.timesHeard("cousins.mp3"), 2);
    player.tapPicture("backbutton.png");
    EXPECT_TRUE(player.waitForScene("settingsmenu", 100ms));
}

TEST(HiddenMenu, TheGamesRowsChangeTheRecordButWaitForTheNextSave) {
    Player player{{.scene = "settingshiddenmenu"}};
    const Settings& settings = player.app().mydataG.settings;
    // The next level is the one after the last done, but 7 is the highest: 3 gives 4, while 7
    // stays 7.
    for (const auto& [caption, done, next] : {std::tuple{"7", 7, 7}, {"3", 3, 4}, {"none", 0, 1}}) {
        chooseRadio(player, "Bal Level:", caption);
        for (int level = 1; level <= 7; ++level) EXPECT_EQ(settings.poplevelsComplete[level], level <= done);
        EXPECT_EQ(settings.popcurrentLevel, next);
    }
    // Level 6 has a flag of its own for being won, because after 5 and after 6 the open level is 6
    // in both cases.
    for (const auto& [caption, open, won] : {std::tuple{"6", 6, true}, {"none", 1, false}, {"5", 6, false}}) {
        chooseRadio(player, "Flap Level:", caption);
        EXPECT_EQ(settings.flyingLevel, open);
        EXPECT_EQ(settings.flyingLevel6, won);
    }
    for (const std::string answer : {"Yes", "No", "Yes"}) {
        chooseRadio(player, "Trophies:", answer);
        for (const Achievement& trophy : settings.trophies) EXPECT_EQ(trophy.status, answer == "Yes");
        chooseRadio(player, "Hidden Win:", answer);
        // The flag has the opposite sense to the caption: Yes clears it and No sets it.
        EXPECT_EQ(player.app().mydataG.tracking.wemblepushed, answer == "No");
    }
    pressButton(player, "Bonus 299");
    EXPECT_EQ(settings.flyingBonus, 299);
    EXPECT_THAT(radiosOn(player), ElementsAre("Yes", "Yes", "none", "5"));
    // This has to come before the finger swipe button, which stores the whole record with all the
    // changes made above.
    EXPECT_EQ(player.saved(), Settings{});

    for (const bool swipe : {true, false}) {
        pressButton(player, "Finger swipe");
        EXPECT_EQ(settings.fingerSwipe, swipe);
        EXPECT_EQ(player.saved(), settings);
    }
}

TEST(HiddenMenu, BothEdgesOfARingBelongToItsOwnSwitch) {
    Player player{{.scene = "settingshiddenmenu"}};
    for (const float edge : {-27.F, 27.F}) {
        for (int done = 0; done <= balloonLevelCount; ++done) {
            // Switches are 60 units apart, so a tap 27 from one centre is 33 from the next. For 2
            // the centre is at -76 and its right edge at -49, with the neighbour at -16.
            player.tap(player.centre() + Vec{-196 + 60 * static_cast<float>(done) + edge, -36});
            EXPECT_THAT(radiosOn(player), ElementsAre(done == 0 ? "none" : std::to_string(done))) << edge;
        }
    }
}

TEST(HiddenMenu, ABookLevelStartsAllBooksAfreshAndIsSavedAtOnce) {
    Player player{
        {.scene = "settingshiddenmenu", .progress = [](Settings& settings) { settings.books[3].currentPage = 9; }}};
    // With all four levels done the next one is 1 again. Choosing 2 after 4 shows that levels 3
    // and 4 are cleared and not just left as they were.
    for (const auto& [caption, done, next] : {std::tuple{"none", 0, 1}, {"4", 4, 1}, {"2", 2, 3}}) {
        chooseRadio(player, "Book Level:", caption);
        const Settings saved = player.saved();
        EXPECT_EQ(saved.booksLevel, next);
        for (const BookRecord& book : saved.books) {
            EXPECT_EQ(book.currentPage, 1);
            for (int level = 1; level <= 4; ++level) EXPECT_EQ(isRead(book.levels[level]), level <= done);
        }
    }

    pressButton(player, "ABC done");
    // The last choice left level 3 unread, so the live record shows this button's work and the
    // stored one shows that it does not save.
    EXPECT_TRUE(isRead(player.app().mydataG.settings.books[abcBook].levels[3]));
    EXPECT_FALSE(isRead(player.saved().books[abcBook].levels[3]));
}

} // namespace
} // namespace pellumire
