/*
 * Plays the balloon game by looking at the screen, listening to what was played and tapping.
 * Everything rests on popBalloon, which waits for a suitable balloon; popToWin picks the rule for
 * each level, and winBalloonLevel adds the way in and the way out. A fatal failure returns only
 * from the function it happens in, so calls that can fail are wrapped to pass it on.
 */
#include "support/play_balloon.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pellumire {
namespace {

constexpr int wordsInGame = 10;

std::string smallLetter(const std::string& letter) {
    return Letter::of(letter.front()).lower();
}

bool any(const std::string&) {
    return true;
}

void matchEveryCapital(Player& player) {
    std::string last;
    for (int turn = 0; turn < letterCount; ++turn) {
        // With `last` empty at first, this also waits for the first capital to appear. The same
        // capital twice running would not be noticed as a new turn.
        ASSERT_TRUE(player.waitUntil([&] { return capitalToMatch(player) != last; }));
        last = capitalToMatch(player);
        player.wait(500ms);
        ASSERT_NO_FATAL_FAILURE(popBalloon(player, smallLetter(last)));
    }
}

void spellEveryWord(Player& player) {
    std::string last;
    for (int word = 0; word < wordsInGame; ++word) {
        // As with the capitals, a new turn shows only by a change, so a word must differ from the
        // one before it.
        ASSERT_TRUE(player.waitUntil([&] { return lastSpokenWord(player) != last; }));
        last = lastSpokenWord(player);
        ASSERT_NO_FATAL_FAILURE(spellSpokenWord(player));
    }
}

} // namespace

std::vector<SeenBalloon> wholeBalloons(const Player& player) {
    // Leaves a margin of 10 units at each edge: a screen 800 wide gives a reach of 780 around its
    // centre.
    const Rect reach = Rect::around(player.centre(), {player.centre().x * 2 - 20, player.centre().y * 2 - 20});
    const std::vector<Sight> texts = player.texts();
    std::vector<SeenBalloon> balloons;
    for (const Sight& picture : player.pictures()) {
        if (!picture.name.ends_with("sprite.png") || picture.frame != 1 || !reach.contains(picture.centre())) continue;
        // A balloon and its letter are separate sights, paired by having the same centre to within
        // one unit. A balloon without such a letter is left out.
        const auto letter = std::find_if(texts.rbegin(), texts.rend(), [&](const Sight& text) {
            return text.color == white && length(text.centre() - picture.centre()) < 1;
        });
        if (letter != texts.rend()) balloons.push_back({letter->name, picture.centre()});
    }
    return balloons;
}

void popBalloon(Player& player, const BalloonChoice& wanted) {
    player.wait(300ms);
    for (Duration waited{}; waited < 60s; waited += 100ms) {
        for (const SeenBalloon& balloon : wholeBalloons(player)) {
            if (!wanted(balloon.letter)) continue;
            // Only the touch is made here; whether the balloon burst is for the caller to find
            // out.
            player.tap(balloon.at);
            return;
        }
        player.wait(100ms);
    }
    FAIL() << "the balloon never came in " << player.scene();
}

void popBalloon(Player& player, const std::string& letter) {
    popBalloon(player, [&](const std::string& seen) { return seen == letter; });
}

std::string capitalToMatch(const Player& player) {
    for (const Sight& text : player.texts()) {
        // The letters on balloons are white, so one drifting past this spot is not taken for the
        // capital.
        if (length(text.centre() - Vec{player.centre().x, 125}) < 1 && text.color != white) return text.name;
    }
    return "";
}

std::string lastSpokenWord(const Player& player) {
    const auto& heard = player.heard();
    const auto word = std::find_if(heard.rbegin(), heard.rend(), [](const Hearing& hearing) {
        // The newest matching recording wins, and its file name without folder and extension is
        // the word: book/cat.mp3 would give cat.
        return hearing.path.find("book/") != std::string::npos;
    });
    return word == heard.rend() ? "" : std::filesystem::path{word->path}.stem().string();
}

void spellSpokenWord(Player& player) {
    // The word is read once, before the first pop, so anything spoken during the spelling does not
    // change it.
    for (const char letter : lastSpokenWord(player)) ASSERT_NO_FATAL_FAILURE(popBalloon(player, std::string{letter}));
}

void openBalloonLevel(Player& player, int level) {
    player.tapText(level == balloonLevelCount ? "Bonus" : std::to_string(level));
    ASSERT_TRUE(player.waitUntil([&] { return player.seesText("How to Play"); }, 1s))
        << "balloon level " << level << " did not open";
}

void startBalloonLevel(Player& player, int level) {
    ASSERT_NO_FATAL_FAILURE(openBalloonLevel(player, level));
    player.tapText("Start");
    ASSERT_TRUE(player.waitUntil([&] { return !player.seesText("How to Play"); }, 1s));
}

void popToWin(Player& player, int level) {
    if (level == 3) return matchEveryCapital(player);
    if (level >= 6) return spellEveryWord(player);
    for (Letter next; next.index <= letterCount; ++next.index) {
        // Levels 1 and 2 take any balloon. Levels 4 and 5 go through the alphabet in order, and an
        // A or an a will do for the first letter.
        const auto wanted = [&](const std::string& seen) { return level <= 2 || smallLetter(seen) == next.lower(); };
        ASSERT_NO_FATAL_FAILURE(popBalloon(player, wanted));
    }
}

void winBalloonLevel(Player& player, int level) {
    ASSERT_NO_FATAL_FAILURE(startBalloonLevel(player, level));
    ASSERT_NO_FATAL_FAILURE(popToWin(player, level));
    ASSERT_TRUE(player.waitForScene("balloonpopwinner" + std::to_string(level)));
    while (!wholeBalloons(player).empty()) ASSERT_NO_FATAL_FAILURE(popBalloon(player, any));
    ASSERT_TRUE(player.waitForScene("balloonpopmenu", 10s));
}

} // namespace pellumire
