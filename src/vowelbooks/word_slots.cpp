/*
 * Finds the slot under a place and decides whether a letter may fill it.
 */
#include "vowelbooks/word_slots.h"

namespace pellumire::vowelbooks {

std::optional<int> slotAt(Vec place) {
    // The outer zones reach 75 outwards from their slot centres at 240 and 420, but only 45
    // inwards.
    constexpr std::array<Rect, slotCount> zones{{{165, 60, 285, 260}, {286, 60, 374, 260}, {375, 60, 495, 260}}};
    for (int slot = 0; slot < slotCount; ++slot) {
        if (zones.at(static_cast<std::size_t>(slot)).contains(place)) return slot;
    }
    return std::nullopt;
}

Verdict WordSlots::offer(Letter letter, int slot) {
    // This comes before the order check, so a letter that does not belong is wrong even when it is
    // also early.
    if (letter != letterOf(slot) || slotFilled(slot)) return Verdict::wrong;
    if (forceOrder_ && slot > 0 && !slotFilled(slot - 1)) return Verdict::outOfOrder;
    filled_.at(static_cast<std::size_t>(slot)) = true;
    return Verdict::accepted;
}

bool WordSlots::stillNeeds(Letter letter) const {
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!slotFilled(slot) && letterOf(slot) == letter) return true;
    }
    return false;
}

} // namespace pellumire::vowelbooks
