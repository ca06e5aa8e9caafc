#pragma once

#include "app/letter.h"
#include "support/player.h"

namespace pellumire {

/// What a child sees on the card that is up at a place.
struct SeenCard {
    Letter letter;
    /// The letter as it is written; empty for an animal.
    std::string text;
};

std::vector<Vec> faceDownCards(const Player& player);
SeenCard turnCard(Player& player, Vec place);

/// From the memory game's menu into a level.
void startMemoryLevel(Player& player, int level);
/// Turns cards until none is face down, remembering only what it has seen.
void findAllPairs(Player& player, const std::function<void(const SeenCard&)>& afterFirstCard = {});
/// From the menu through a level and back to the menu.
void winMemoryLevel(Player& player, int level);

} // namespace pellumire
