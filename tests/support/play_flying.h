#pragma once

#include "support/player.h"

namespace pellumire {

inline constexpr const char* flyingResults = "Skyletters.restart";

/// From the flying game's title or results into a level, and through its start dialog.
void startFlyingLevel(Player& player, int level);
/// Taps after the letters and around the obstacles until the level is left, or until `stop` says so. Each tap lands
/// 250 ms after the sight that called for it, and no other is decided on meanwhile: four a second at most.
void fly(Player& player, const std::function<bool()>& stop = {});
/// From the title or the results through one run to the results, bursting the balloon if it is won.
[[nodiscard]] bool playFlyingLevel(Player& player, int level);
/// Plays a level until it is won. A trophy that comes up on the way is answered with "Done".
void winFlyingLevel(Player& player, int level);
/// From the title through all six levels and on to 300 treats. It ends on the results, with both trophies given.
void earnFlyingTrophies(Player& player);

} // namespace pellumire
