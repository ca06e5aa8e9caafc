#pragma once

#include <compare>
#include <string>
#include <vector>

namespace pellumire {

inline constexpr int letterCount = 26;

/// A letter of the alphabet, whatever its case.
struct Letter {
    /// 1 for a, 26 for z.
    int index = 1;

    static constexpr Letter of(char character) { return {character - (character >= 'a' ? 'a' : 'A') + 1}; }

    std::string lower() const { return {static_cast<char>('a' + index - 1)}; }
    std::string upper() const { return {static_cast<char>('A' + index - 1)}; }

    /// The letter's animal, and the recording of its name.
    std::string picturePath() const { return "assets/images/" + lower() + ".png"; }
    std::string animalNamePath() const;
    /// The letter's name as the balloon and memory games say it: a second take, where there is one.
    std::string secondTakePath() const;

    auto operator<=>(const Letter&) const = default;
};

/// From a to z.
std::vector<Letter> alphabet();

} // namespace pellumire
