/*
 * Takes one player from a first install through books, songs, the memory and balloon games and
 * flying, and ends at the trophy screen. Each stage restarts the app and carries on from what
 * earlier stages earned, so their order is part of the test. After a book or a won level the
 * trophy dialogs are closed and their numbers collected in one list, which is compared with the
 * expected order before the flying stage.
 */
#include "support/play_balloon.h"
#include "support/play_books.h"
#include "support/play_flying.h"
#include "support/play_memory.h"
#include "support/play_songs.h"

#include <gmock/gmock.h>

namespace pellumire {
namespace {

using testing::ElementsAre;

/// A child with a new tablet, who does nothing but touch it. Every stage starts the app again.
class Journey : public testing::Test {
protected:
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void startAppAndOpen(const std::string& button, const std::string& scene) {
        player.restart();
        ASSERT_TRUE(player.waitForScene("charmenu"));
        player.tapText(button);
        ASSERT_TRUE(player.waitForScene(scene));
    }

    void startAppAndOpenGame(int cloud, const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(startAppAndOpen("Games", "alphabetmenu"));
        player.tapPicture("cloudbutton" + std::to_string(cloud) + ".png");
        ASSERT_TRUE(player.waitForScene(scene));
    }

    // The first wait gives a dialog time to appear, the later ones let the next follow, since one
    // win may bring several.
    void acceptAwards() {
        for (player.wait(500ms); player.overlay() == "trophywinner"; player.wait(700ms)) {
            for (int number = 1; number <= 12; ++number) {
                if (player.seesPicture("trophy" + std::to_string(number) + ".png")) awarded.push_back(number);
            }
            player.tapText("Done");
        }
    }

    // Nothing here chooses the level: the menu must already show it, so levels have to be read
    // upwards from 1.
    void readAllBooks(int level) {
        ASSERT_NO_FATAL_FAILURE(startAppAndOpen("Books", "bookmenu"));
        ASSERT_TRUE(player.seesText("Level " + std::to_string(level)));
        for (const char* cover : bookCovers) {
            ASSERT_NO_FATAL_FAILURE(readBook(player, cover, level));
            acceptAwards();
        }
    }

    void playThrough(int levels, void (*win)(Player&, int)) {
        for (int level = 1; level <= levels; ++level) {
            ASSERT_NO_FATAL_FAILURE(win(player, level));
            acceptAwards();
        }
    }

    Player player{{.screen = wideScreen}};
    std::vector<int> awarded;
};

TEST_F(Journey, FromAFirstInstallToAllTwelveTrophies) {
    for (int level = 1; level <= bookLevelCount; ++level) ASSERT_NO_FATAL_FAILURE(readAllBooks(level));
    ASSERT_NO_FATAL_FAILURE(startAppAndOpenGame(1, "alphabetsongmenu"));
    ASSERT_NO_FATAL_FAILURE(playThrough(4, hearSong));
    ASSERT_NO_FATAL_FAILURE(startAppAndOpenGame(4, "gameconcmenu"));
    ASSERT_NO_FATAL_FAILURE(playThrough(memoryLevelCount, winMemoryLevel));
    ASSERT_NO_FATAL_FAILURE(startAppAndOpenGame(2, "balloonpopmenu"));
    ASSERT_NO_FATAL_FAILURE(playThrough(balloonLevelCount, winBalloonLevel));
    // ElementsAre fails on a swapped, missing or repeated trophy. The flying stage never calls
    // acceptAwards, so 11 and 12 are checked only by the last loop.
    EXPECT_THAT(awarded, ElementsAre(6, 1, 2, 3, 4, 5, 7, 8, 9, 10));
    ASSERT_NO_FATAL_FAILURE(startAppAndOpenGame(3, "Skyletters.start"));
    ASSERT_NO_FATAL_FAILURE(earnFlyingTrophies(player));

    ASSERT_NO_FATAL_FAILURE(startAppAndOpen("Trophies", "trophies"));
    for (int number = 1; number <= 12; ++number) {
        EXPECT_TRUE(player.seesPicture("trophy" + std::to_string(number) + "on.png")) << number;
    }
}

} // namespace
} // namespace pellumire
