#pragma once

#include "app/letter.h"
#include "app/tracking.h"
#include "engine/duration.h"
#include "engine/geometry.h"
#include "engine/random.h"

namespace pellumire::memory {

enum class Face { animal, capital, small, eitherCase };

struct Grid {
    int columns = 0;
    int rows = 0;
    /// The top left card, from the centre of the content area.
    Vec first;
    Vec step;
    float scale = 1;

    /// Slots count from 0, down the first column and then down the next.
    Vec placeOf(int slot) const;
};

/// What the three levels of one row of the menu share.
struct Series {
    const char* back;
    /// Spoken at the first visit to the row's first level.
    const char* instruction;
    bool Tracking::*instructionPlayed;
    bool voicesSecondCard = false;
    /// From the last match to the level's end.
    Duration finalWait = 1000ms;
};

struct Level {
    Series series;
    Grid grid;
    Face one;
    Face other;
    bool opensSeries = false;
};

/// From 1 to 9.
const Level& levelNumbered(int number);

/// Two cards match when their letters do.
struct Card {
    Letter letter;
    /// Never `eitherCase`.
    Face face = Face::animal;
};

/// A card for each slot: pairs of different letters, in random places.
std::vector<Card> deal(const Level& level, Random& random);

} // namespace pellumire::memory
