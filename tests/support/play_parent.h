#pragma once

#include "support/player.h"

namespace pellumire {

/// The digits that the parental gate's words ask for, from left to right.
std::string digitsAsked(const Player& player);
void typeOnGate(Player& player, const std::string& digits);

/// Taps a button by its label, and waits for it to act.
void pressButton(Player& player, const std::string& label);
/// Taps a radio switch, by the label of its row and the caption above it.
void chooseRadio(Player& player, const std::string& row, const std::string& caption);
/// The captions of the switches that are on, in the order of their rows.
std::vector<std::string> radiosOn(const Player& player);

} // namespace pellumire
