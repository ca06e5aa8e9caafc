#pragma once

#include "app/letter.h"
#include "engine/random.h"

namespace pellumire::skyletters {

/// What a new letter has to keep clear of, so that the way to it does not lead through an obstacle.
struct Hazards {
    /// The heights that the latest jellyfish takes up. Before the first, a line across the middle.
    int bandTop = 320;
    int bandBottom = 320;
    /// A bottle has lately set out along the surface.
    bool hookZone = false;

    void jellyfishAt(int height) {
        bandTop = height - 70;
        bandBottom = height + 70;
    }
};

/// Chooses the height at which a letter comes in.
using LetterHeight = int (*)(Letter, const Hazards&, Random&);

template <int Highest, int Lowest> int anywhereBetween(Letter, const Hazards&, Random& random) {
    return random.between(Highest, Lowest);
}
int clearOfMowers(Letter letter, const Hazards&, Random& random);
int clearOfJellyfish(Letter, const Hazards& hazards, Random& random);
int clearOfJellyfishAndBottles(Letter, const Hazards& hazards, Random& random);

} // namespace pellumire::skyletters
