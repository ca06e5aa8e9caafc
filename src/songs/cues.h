#pragma once

#include "app/letter.h"
#include "engine/duration.h"

namespace pellumire::songs {

/// When a letter is sung, and how it swells and settles.
struct Cue {
    Letter letter;
    /// From the start of the song.
    Duration at{};
    Duration pulse = 190ms;
    Duration resetDelay = 2ms;
    Duration resetTime = 190ms;
};

/// Both are in order of time.
std::vector<Cue> steadyAlphabet();
std::vector<Cue> quickAlphabetTwice();

} // namespace pellumire::songs
