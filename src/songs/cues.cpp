/*
 * Turns lists of start times into cues for a sung alphabet, one for each letter, then adjusts the
 * letters that need another pulse or reset.
 */
#include "songs/cues.h"

#include <array>

namespace pellumire::songs {
namespace {

std::vector<Cue> sungAt(const std::array<int, letterCount>& milliseconds) {
    std::vector<Cue> cues;
    // The number of cues made so far picks the time for the next letter: 0 for a, 2 for c.
    for (const Letter letter : alphabet())
        cues.push_back({letter, std::chrono::milliseconds{milliseconds.at(cues.size())}});
    return cues;
}

Cue& cueOf(std::vector<Cue>& cues, char letter) {
    return cues.at(static_cast<std::size_t>(letter - 'a'));
}

} // namespace

std::vector<Cue> steadyAlphabet() {
    auto cues = sungAt({50,   550,  1050, 1550, 2050, 2550, 3050,  4050,  4550,  5050,  5550,  6050,  6250,
                        6500, 6750, 7000, 8000, 8500, 9000, 10000, 10500, 11000, 12000, 13000, 14000, 15000});
    // These four start 250 ms apart, half the 500 ms between a and b.
    for (const char hurried : {'m', 'n', 'o', 'p'}) cueOf(cues, hurried).pulse = 80ms;
    cueOf(cues, 'm').resetDelay = 80ms;
    cueOf(cues, 'w').pulse = 380ms;
    return cues;
}

std::vector<Cue> quickAlphabetTwice() {
    auto once = sungAt({50,   350,  750,  1100, 1500, 1850, 2200, 3200, 3550, 4000,  4350,  4700,  4950,
                        5100, 5250, 5600, 6400, 6800, 7200, 8200, 8600, 9000, 10000, 10800, 11650, 12600});
    for (const char hurried : {'o', 'p', 'q'}) cueOf(once, hurried).pulse = cueOf(once, hurried).resetTime = 120ms;
    cueOf(once, 'w').pulse = 380ms;

    // Copied after the adjustments, so the second round has them too; its a comes at 50 + 20000 =
    // 20050 ms.
    std::vector<Cue> twice = once;
    for (const Cue& cue : once) twice.emplace_back(cue).at += 20s;
    return twice;
}

} // namespace pellumire::songs
