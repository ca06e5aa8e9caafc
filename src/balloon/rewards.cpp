/*
 * Holds the settings of each level's reward and builds the paths of its seven sounds.
 */
#include "balloon/rewards.h"

#include "app/settings.h"

#include <array>

namespace pellumire::balloon {
namespace {

// Ordered by level number from 1, since rewardFor takes the entry at number minus one and throws
// for a level outside the table.
constexpr std::array<Reward, balloonLevelCount> rewards{{
    {.colour = "red", .byPopOrder = false, .motion = ArchMotion::bob},
    {.colour = "blue", .sounds = "balloonwinner/word-", .motion = ArchMotion::bob},
    {.colour = "green", .sounds = "balloonwinner/sword-", .motion = ArchMotion::drop},
    {.colour = "purple",
     .sounds = "balloonwinner/letter-",
     .byPopOrder = false,
     .floorBounce = 1.25F,
     .ceilingBounce = 0.5F},
    {.colour = "red", .sounds = "balloonwinner/sing-", .spins = true, .endDelay = 1500ms},
    {.colour = "green", .sounds = "robotsounds/", .hidesRobot = true, .endDelay = 4000ms},
    {.colour = "blue", .sounds = "balloonwinner/laugh-", .spins = true, .instructs = false, .endDelay = 1500ms},
}};

constexpr std::array animals{"bird", "catsound", "dogsound", "frog", "goatsound", "monkeysound", "pigsound"};

} // namespace

// Index 0 gives `word-001.mp3` for level 2, and the bird for level 1, which has no prefix. The
// fixed zeros make three digits only up to index 8.
std::string Reward::soundPath(std::size_t index) const {
    if (sounds == nullptr) return "assets/audio/animalsounds/" + std::string{animals.at(index)} + ".mp3";
    return "assets/audio/soundefx/" + std::string{sounds} + "00" + std::to_string(index + 1) + ".mp3";
}

const Reward& rewardFor(int level) {
    return rewards.at(static_cast<std::size_t>(level - 1));
}

} // namespace pellumire::balloon
