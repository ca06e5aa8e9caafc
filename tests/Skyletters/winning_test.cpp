/*
 * Plays each of the six levels on both screen shapes over a run of seeds, stops once enough runs
 * are won, and checks what a win saves and which sounds were spoken. The speech check runs only on
 * won runs, while the check of flyingLevel6 runs on lost ones too. A last test earns both trophies
 * in one session and looks at the final scene and the saved trophies.
 */
#include "Skyletters/flying.h"

namespace pellumire::skyletters {
namespace {

using testing::SizeIs;

/// The level, and whether the screen is wide.
class FlyingLevel : public testing::TestWithParam<std::tuple<int, bool>> {};

// The help line comes first, so letter n is at index n. The size assertion keeps the indexing
// below within bounds.
void expectEveryLetterSpoke(const Player& player, int level) {
    const auto voices = heardOn(player, channel::speech);
    ASSERT_THAT(voices, SizeIs(testing::Gt(letterCount)));
    EXPECT_TRUE(isNamed(voices.front(), "help" + std::to_string(level) + ".mp3"));
    for (int index = 1; index <= letterCount; ++index) {
        // For the letter a, level 3 expects lettera.mp3 and level 4 expects a.mp3.
        const std::string name = (level % 2 == 1 ? "letter" : "") + Letter{index}.lower() + ".mp3";
        EXPECT_PRED2(isNamed, voices[static_cast<std::size_t>(index)], name);
    }
}

TEST_P(FlyingLevel, CanBeWonByLateTapsAndThenUnlocksTheNext) {
    const int level = std::get<0>(GetParam());
    // Beside a jellyfish a letter can come on the far side, so those levels take more runs to judge.
    const int runs = level == 4 || level == 6 ? 20 : 10;
    // Levels 1 and 2 must win 9 of at most 10 runs, levels 3 and 5 win 5 of 10, and levels 4 and 6
    // win 10 of 20.
    const int needed = level <= 2 ? 9 : runs / 2;
    int wins = 0;
    for (int seed = 1; seed <= runs && wins < needed; ++seed) {
        SCOPED_TRACE(seed);
        Player player{{.scene = titleScene,
                       .screen = std::get<1>(GetParam()) ? wideScreen : narrowScreen,
                       .seed = static_cast<std::uint32_t>(seed),
                       .progress = [level](Settings& settings) {
                           settings.flyingLevel = level;
                           settings.musicOn = false;
                       }}};
        const bool won = playFlyingLevel(player, level);
        const Settings saved = player.saved();
        EXPECT_EQ(saved.flyingLevel6, won && level == 6);
        if (!won) continue;
        ++wins;
        // The unlocked level stops at 6, so winning level 5 and winning level 6 both leave 6.
        EXPECT_EQ(saved.flyingLevel, std::min(level + 1, 6));
        EXPECT_EQ(saved.flyingScore, letterCount);
        expectEveryLetterSpoke(player, level);
    }
    EXPECT_EQ(wins, needed);
}

INSTANTIATE_TEST_SUITE_P(All, FlyingLevel, testing::Combine(testing::Range(1, 7), testing::Bool()));

TEST(FlyingGame, GivesBothTrophiesForTapsAlone) {
    Player player{{.scene = titleScene}};
    earnFlyingTrophies(player);
    EXPECT_EQ(player.scene(), resultsScene);
    EXPECT_EQ(player.overlay(), "");
    EXPECT_EQ(player.saved().trophies[11].status, true);
    EXPECT_EQ(player.saved().trophies[12].status, true);
}

} // namespace
} // namespace pellumire::skyletters
