#pragma once

#include "support/player.h"

namespace pellumire {

/// From seeing that a tap is needed to the finger landing.
inline constexpr Duration reactionTime = 250ms;
/// While no tap is called for, the screen is looked at this often.
inline constexpr Duration glancePeriod = 8 * stepTime;

/// What is on screen at one moment of a flying level.
struct Glance {
    std::vector<Sight> pictures;
    std::vector<Sight> letters;
};

/// The bug or the turtle, unless it has crashed.
std::optional<Sight> findFlyer(const std::vector<Sight>& pictures);

/// How long until the next tap: never less than `reactionTime`. It judges by two glances a step apart and, like
/// someone who has the feel of the game, thinks ahead through all that is in sight.
Duration timeToTap(const Glance& before, const Glance& now);

} // namespace pellumire
