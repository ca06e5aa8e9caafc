#pragma once

#include "app/letter.h"
#include "engine/geometry.h"

#include <array>
#include <optional>

namespace pellumire::vowelbooks {

inline constexpr int slotCount = 3;

/// Slots count from 0; places are from the centre of the content area.
constexpr Vec slotCentre(int slot) {
    return {240 + 90 * static_cast<float>(slot), 160};
}
std::optional<int> slotAt(Vec place);

enum class Verdict { accepted, wrong, outOfOrder };

/// The rules of building one word.
class WordSlots {
public:
    WordSlots(std::string word, bool forceOrder) : word_(std::move(word)), forceOrder_(forceOrder) {}

    /// As it is written: a name starts with its capital.
    std::string textOf(int slot) const { return word_.substr(static_cast<std::size_t>(slot), 1); }
    Letter letterOf(int slot) const { return Letter::of(textOf(slot).front()); }

    /// Fills the slot if the letter belongs there now. Either p of "pop" belongs in either outer slot.
    Verdict offer(Letter letter, int slot);
    bool stillNeeds(Letter letter) const;
    bool isBuilt() const { return slotFilled(0) && slotFilled(1) && slotFilled(2); }

private:
    bool slotFilled(int slot) const { return filled_.at(static_cast<std::size_t>(slot)); }

    std::string word_;
    bool forceOrder_;
    std::array<bool, slotCount> filled_{};
};

} // namespace pellumire::vowelbooks
