/*
 * Holds the table of levels and translates between the three ways to name one: its number, the
 * value kept in `popcurrentLevel`, and its scene. A win writes the completed number and the next
 * level's value to the settings, from which isOpen and levelToPlay later read them. The functions
 * hand out references into the constant table, which stay valid throughout the run.
 */
#include "balloon/levels.h"

#include "trophies/trophy.h"

#include <algorithm>
#include <array>

namespace pellumire::balloon {
namespace {

// An entry's position must be its number minus one, and the bonus level must be last. Number and
// value part ways after level 3: level 4 has the value 3.5, and level 5 has 4.
constexpr std::array<Level, balloonLevelCount> levels{{
    {.number = 1,
     .value = 1,
     .capitals = true,
     .spawnPeriod = 1000ms,
     .instruction = "Pop all of the balloons before they fly off screen.",
     .recording = "1"},
    {.number = 2,
     .value = 2,
     .spawnPeriod = 500ms,
     .gravity = -3,
     .instruction = "Pop all of the balloons before they fly off screen.  They are moving faster this time!",
     .recording = "2"},
    {.number = 3,
     .value = 3,
     .scene = balloonpop2,
     .mode = Mode::caseMatch,
     .instruction = "Find the balloon that matches the lower case letter to the upper case letter shown at the top of "
                    "the screen",
     .recording = "3-1"},
    {.number = 4,
     .value = 3.5,
     .mode = Mode::alphabetOrder,
     .capitals = true,
     .instruction = "Pop the balloons in Alphabetical order.  Don't worry if you miss one, more will appear.",
     .recording = "3"},
    {.number = 5,
     .value = 4,
     .mode = Mode::alphabetOrder,
     .spawnPeriod = 500ms,
     .gravity = -3,
     .instruction = "Pop the balloons in Alphabetical order.  Don't worry if you miss one, more will appear.  There's "
                    "no visual cues on this one!",
     .recording = "4"},
    {.number = 6,
     .value = 5,
     .mode = Mode::shownWord,
     .instruction = "Pop the balloons in the correct order to spell the word shown.  Do this for 10 words to complete "
                    "the level.",
     .recording = "5"},
    {.number = bonusLevel,
     .value = 6,
     .scene = balloonpop3,
     .mode = Mode::heardWord,
     .instruction = "Pop the balloons in the correct order to spell the word you hear.  Do this for 10 words to "
                    "complete the level. No visual cues on this one!",
     .recording = "6"},
}};

} // namespace

// A number outside the table, such as 0 or 8, throws std::out_of_range.
const Level& levelNumbered(int number) {
    return levels.at(static_cast<std::size_t>(number - 1));
}

// In `balloonpop`, a stored 3.5 gives level 4, but a stored 3 belongs to `balloonpop2`, so level 1
// is played. Every scene passed in needs at least one level in the table.
const Level& levelToPlay(const GameScene& scene, const Settings& settings) {
    const auto isHere = [&](const Level& level) { return std::string_view{level.scene.name} == scene.name; };
    for (const Level& level : levels) {
        if (isHere(level) && level.value == settings.popcurrentLevel) return level;
    }
    return *std::ranges::find_if(levels, isHere);
}

std::string rewardScene(int level) {
    return "balloonpopwinner" + std::to_string(level);
}

bool isOpen(int level, const Settings& settings) {
    if (level == bonusLevel && settings.trophies[numberOf(Trophy::booklevel2)].status != true) return false;
    // Entries are indexed by level number, so this asks for the level before: level 4 opens once
    // entry 3 is true.
    return level == 1 || settings.poplevelsComplete[level - 1] == true;
}

void recordWin(const Level& level, Settings& settings) {
    settings.poplevelsComplete[level.number] = true;
    // Winning level 3 stores 3.5, the value of level 4. The bonus level has no successor and
    // stores its own value again. Replaying an early level moves the current level back.
    settings.popcurrentLevel = levelNumbered(std::min(level.number + 1, bonusLevel)).value;
}

} // namespace pellumire::balloon
