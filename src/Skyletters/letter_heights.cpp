#include "Skyletters/letter_heights.h"

#include <string_view>

namespace pellumire::skyletters {
namespace {

constexpr int highestAtSea = 80;
constexpr int lowestAtSea = 560;
constexpr int belowBottles = 250;

/// Above or below the jellyfish, wherever there is room; by the toss of a coin where both will do.
int besideBand(const Hazards& hazards, int highest, bool roomAbove, Random& random) {
    const bool roomBelow = hazards.bandBottom <= lowestAtSea;
    const bool above = roomAbove && (!roomBelow || random.between(1, 2) == 1);
    return above ? random.between(highest, hazards.bandTop) : random.between(hazards.bandBottom, lowestAtSea);
}

} // namespace

int clearOfMowers(Letter letter, const Hazards&, Random& random) {
    // These four reach the bug together with a mower.
    const bool meetsMower = std::string_view{"bikt"}.find(letter.lower()) != std::string_view::npos;
    return random.between(70, meetsMower ? 350 : 530);
}

int clearOfJellyfish(Letter, const Hazards& hazards, Random& random) {
    return besideBand(hazards, highestAtSea, hazards.bandTop >= highestAtSea, random);
}

int clearOfJellyfishAndBottles(Letter, const Hazards& hazards, Random& random) {
    if (hazards.hookZone) return besideBand(hazards, belowBottles, hazards.bandTop >= belowBottles, random);
    return besideBand(hazards, highestAtSea, hazards.bandTop >= 100, random);
}

} // namespace pellumire::skyletters
