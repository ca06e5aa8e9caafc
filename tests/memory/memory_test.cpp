/*
 * Plays the memory game as a player would: turning cards, winning levels and leaving at awkward
 * moments. A test starts from progress set for a level, then reads the result from the pictures
 * and texts on screen, the sounds heard and the saved settings. The number of cards still face
 * down serves as the measure of the state of a round, since matched cards stay up and mismatched
 * ones turn back.
 */
#include "support/play_memory.h"

#include <gmock/gmock.h>

#include <set>

namespace pellumire {
namespace {

using testing::HasSubstr;
using testing::Not;

PlayerSetup atLevel(int level, Flag doneBefore = false) {
    // The lambda copies level and doneBefore, because it runs after this function has returned.
    return {.scene = "gameconc", .progress = [=](Settings& settings) {
                settings.concgamecurrentLevel = level;
                settings.concgamelevelsComplete[level] = doneBefore;
            }};
}

/// Turns cards until two that do not match are up, and gives their places.
std::pair<Vec, Vec> makeMismatch(Player& player) {
    // A pair that happens to match stays up, and the loop goes on with the next two cards after a
    // short wait. With fewer than two cards left, at() throws.
    for (;; player.wait(100ms)) {
        const auto cards = faceDownCards(player);
        const Letter first = turnCard(player, cards.at(0)).letter;
        if (turnCard(player, cards.at(1)).letter != first) return {cards[0], cards[1]};
    }
}

TEST(Memory, EachLevelUnlocksTheNextAndTwoBringTrophies) {
    for (const Size screen : {narrowScreen, wideScreen}) {
        Player player{{.scene = "gameconcmenu", .screen = screen}};
        for (int level = 1; level <= 9; ++level) {
            // Tries the button of level 9 in each round. It must do nothing until level 8 is won;
            // in the last round it opens, and the back key returns to the menu.
            player.tap(player.centre() + Vec{390, 200});
            player.wait(500ms);
            if (level == 9) player.pressBack();
            ASSERT_EQ(player.scene(), "gameconcmenu") << "level 9 opened before level " << level;

            // A fatal failure inside the helper only ends the helper, so this check is needed to
            // stop the test as well.
            ASSERT_NO_FATAL_FAILURE(winMemoryLevel(player, level));
            player.wait(500ms);
            EXPECT_EQ(player.saved().concgamelevelsComplete[level], true);
            EXPECT_EQ(player.saved().trophies[7].status, level >= 3);
            EXPECT_EQ(player.saved().trophies[8].status, level == 9);
            ASSERT_EQ(player.overlay() == "trophywinner", level == 3 || level == 9);
            if (!player.overlay().empty()) player.tapText("Done");
            player.wait(200ms);
        }
    }
}

TEST(Memory, EachLevelDealsItsKindsOfCardAndEachCardSpeaksForItsFace) {
    // A for an animal, C for a capital and s for a small letter.
    const std::vector<std::pair<std::size_t, std::string>> deals{{6, "A"},   {8, "A"},  {12, "A"}, {6, "C"},   {8, "s"},
                                                                 {12, "Cs"}, {6, "AC"}, {8, "As"}, {12, "ACs"}};
    int level = 0;
    for (const auto& [cardCount, expectedKinds] : deals) {
        Player player{atLevel(++level, true)};
        std::set<char> kinds;
        // One deal need not contain all the kinds that a level can deal, so they are gathered over
        // five rounds.
        for (int round = 0; round < 5; ++round) {
            EXPECT_EQ(faceDownCards(player).size(), cardCount);
            findAllPairs(player, [&](const SeenCard& card) {
                // An animal card has no text. The set sorts A before C before s, which is why the
                // expected strings are written in that order.
                const char kind = card.text.empty() ? 'A' : card.text == card.letter.upper() ? 'C' : 's';
                const std::string file = card.letter.lower() + ".mp3";
                const std::string voice = player.playing(channel::speech);
                kinds.insert(kind);
                // For the letter b, a capital must play a file ending in letterb.mp3 and a small
                // letter one ending in /b.mp3.
                EXPECT_TRUE(kind == 'A' ? voice == card.letter.animalNamePath()
                                        : voice.ends_with((kind == 'C' ? "letter" : "/") + file))
                    << kind << " " << file << " said " << voice;
            });
            ASSERT_TRUE(player.waitUntil([&] { return player.seesText("Winner!"); }));
            player.tapText("Re-Play");
            player.wait(200ms);
        }
        EXPECT_EQ(std::string(kinds.begin(), kinds.end()), expectedKinds) << level;
        const auto isInstruction = [](const Hearing& sound) {
            return sound.path.find("concmatch") != std::string::npos;
        };
        // The instruction is heard at levels 1, 4 and 7 only, and once in all five rounds, so a
        // replay must not repeat it.
        EXPECT_EQ(std::ranges::count_if(player.heard(), isInstruction), level % 3 == 1 ? 1 : 0) << level;
    }
}

TEST(Memory, ATouchDuringAMismatchStartsTheNextPickAndDropsTheVerdict) {
    Player player{atLevel(9)};
    makeMismatch(player);
    const std::size_t twoUp = faceDownCards(player).size();
    // The two waits bracket the moment when the cards turn back: still up after 1650 ms, down
    // again by 1750 ms.
    player.wait(1650ms);
    EXPECT_EQ(faceDownCards(player).size(), twoUp);
    player.wait(100ms);
    EXPECT_EQ(faceDownCards(player).size(), twoUp + 2);
    EXPECT_THAT(player.heard().back().path, HasSubstr("loser/short"));

    player.tap(makeMismatch(player).second);
    player.wait(5s);
    // The tap ends the mismatch early. Both cards turn back and the tapped one comes up as the
    // first of the next pick, which leaves one more face down than before.
    EXPECT_EQ(faceDownCards(player).size(), twoUp + 1);
    EXPECT_THAT(player.heard().back().path, Not(HasSubstr("loser")));
}

TEST(Memory, TheSecondCardSpeaksOnlyWhereLettersGoWithAnimals) {
    for (const int level : {6, 7}) {
        Player player{atLevel(level)};
        makeMismatch(player);
        // At level 6 the verdict is spoken as soon as the second card is up. At level 7, where
        // letters go with animals, that card speaks first and the verdict follows.
        EXPECT_EQ(player.playing(channel::speech).find("loser/short") != std::string::npos, level == 6) << level;
        EXPECT_TRUE(player.waitUntil([&] { return player.heard().back().path.find("loser") != std::string::npos; }));
    }
}

TEST(Memory, HammeringNeverLeavesTooManyCardsUpOrLocksTheGame) {
    Player player{atLevel(3)};
    const auto cards = faceDownCards(player);
    // A fixed seed makes the hand press the same series of places in each run.
    Random hand{7};
    std::size_t fewestDown = cards.size();
    const bool finished = player.waitUntil(
        [&] {
            const Vec place = hand.pick(cards);
            player.press(place);
            player.release(place);
            fewestDown = std::min(fewestDown, faceDownCards(player).size());
            // At most two unmatched cards may be up, so the count can rise by only 2 above its
            // lowest. From 12 cards, three up would leave 9, and turning them back to 12 would
            // exceed 11.
            EXPECT_LE(faceDownCards(player).size(), fewestDown + 2);
            return player.seesPicture("lock.png");
        },
        120s);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(faceDownCards(player).empty());
}

TEST(Memory, LeavingBeforeTheEndRecordsNothingAndLeavingDuringTheUnlockEndsIt) {
    Player player{atLevel(1)};
    findAllPairs(player);
    player.pressBack();
    player.wait(10s);
    EXPECT_EQ(player.saved().concgamelevelsComplete[1], false);

    startMemoryLevel(player, 1);
    findAllPairs(player);
    ASSERT_TRUE(player.waitUntil([&] { return player.seesPicture("lock.png"); }));
    player.pressBack();
    // Level 2 is started while the unlocking of level 1 is still on screen. Ten seconds later
    // nothing of it may have changed the scene or drawn a lock.
    startMemoryLevel(player, 2);
    player.wait(10s);
    EXPECT_EQ(player.scene(), "gameconc");
    EXPECT_FALSE(player.seesPicture("lock.png") || player.seesPicture("lockanim.png"));
}

} // namespace
} // namespace pellumire
