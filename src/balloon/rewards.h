#pragma once

#include "engine/duration.h"

#include <string>

namespace pellumire::balloon {

enum class ArchMotion {
    /// Up and down as one.
    bob,
    /// Down to a floor, where it bounces to rest.
    drop,
    /// Each balloon for itself, between a springy floor and a ceiling.
    bounce,
};

/// How one level's reward differs from another's.
struct Reward {
    const char* colour = "red";
    /// What the seven numbered sounds' paths begin with. Without it, the balloons hold animal sounds.
    const char* sounds = nullptr;
    /// The sounds come in their order, whichever balloon pops; otherwise each balloon has its own.
    bool byPopOrder = true;
    ArchMotion motion = ArchMotion::bounce;
    float floorBounce = 1.15F;
    float ceilingBounce = 0.1F;
    bool spins = false;
    /// Behind the last balloon, which always has the last sound.
    bool hidesRobot = false;
    bool instructs = true;
    /// From the last pop to the way out.
    Duration endDelay = 750ms;

    std::string soundPath(std::size_t index) const;
};

const Reward& rewardFor(int level);

} // namespace pellumire::balloon
