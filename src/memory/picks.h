#pragma once

#include "memory/levels.h"

#include <optional>

namespace pellumire::memory {

enum class Pick { nothing, first, mismatch, match };

/// Which cards of a deal are up, as the child turns them two at a time.
class Picks {
public:
    explicit Picks(std::vector<Card> cards = {});

    const Card& card(int slot) const { return cards_.at(static_cast<std::size_t>(slot)); }
    int cardCount() const { return static_cast<int>(cards_.size()); }
    bool isUp(int slot) const { return slot == first_ || slot == second_ || isMatched(slot); }
    bool isMatched(int slot) const { return matched_.at(static_cast<std::size_t>(slot)); }
    bool allMatched() const;

    /// A touch on a card. One during a mismatch turns that pair down at once, and starts the next pick.
    Pick turn(int slot);
    /// Ends the pick of two cards: a match stays up for good, a mismatch turns down.
    void settle();

private:
    bool holdsMatch() const { return first_ && second_ && card(*first_).letter == card(*second_).letter; }

    std::vector<Card> cards_;
    std::vector<bool> matched_;
    std::optional<int> first_;
    std::optional<int> second_;
};

} // namespace pellumire::memory
