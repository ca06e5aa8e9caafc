#pragma once

#include "support/player.h"

namespace pellumire {

/// A whole balloon whose letter is on screen.
struct SeenBalloon {
    std::string letter;
    Vec at;
};

using BalloonChoice = std::function<bool(const std::string& letter)>;

std::vector<SeenBalloon> wholeBalloons(const Player& player);
/// Waits for a balloon with a letter that is wanted, and touches it, at no more than three touches a second.
void popBalloon(Player& player, const BalloonChoice& wanted);
void popBalloon(Player& player, const std::string& letter);

/// The capital at the top of the case-match level.
std::string capitalToMatch(const Player& player);
std::string lastSpokenWord(const Player& player);
void spellSpokenWord(Player& player);

/// From the balloon game's menu to a level's "How to Play". The bonus level is 7.
void openBalloonLevel(Player& player, int level);
/// From the menu to the start of play.
void startBalloonLevel(Player& player, int level);
/// From the start of play to the winning pop.
void popToWin(Player& player, int level);
/// From the menu through a level and its reward, and back to the menu.
void winBalloonLevel(Player& player, int level);

} // namespace pellumire
