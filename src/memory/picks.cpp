/*
 * Follows the child's picks through a deal: turn() records up to two slots, and settle() keeps a
 * match or forgets a mismatch.
 */
#include "memory/picks.h"

#include <algorithm>

namespace pellumire::memory {

Picks::Picks(std::vector<Card> cards) : cards_(std::move(cards)), matched_(cards_.size()) {}

bool Picks::allMatched() const {
    return std::ranges::count(matched_, false) == 0;
}

Pick Picks::turn(int slot) {
    // A match that is still held ignores further touches until settle() has run.
    if (isMatched(slot) || holdsMatch()) return Pick::nothing;
    // Clears a mismatch before the comparison with first_, so that touching one of its two cards
    // again starts a new pick.
    if (second_) settle();
    if (slot == first_) return Pick::nothing;
    if (!first_) {
        first_ = slot;
        return Pick::first;
    }
    second_ = slot;
    return holdsMatch() ? Pick::match : Pick::mismatch;
}

void Picks::settle() {
    // Must come before the resets, since it reads both slots.
    if (holdsMatch()) matched_[static_cast<std::size_t>(*first_)] = matched_[static_cast<std::size_t>(*second_)] = true;
    first_.reset();
    second_.reset();
}

} // namespace pellumire::memory
