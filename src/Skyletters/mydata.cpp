/*
 * Adds a run's counts to running totals that stop at highestTotal.
 */
#include "Skyletters/mydata.h"

#include <algorithm>
#include <utility>

namespace pellumire::skyletters {

void addToTotals(RunRecord& run, Settings& settings) {
    if (std::exchange(run.addedToTotals, true)) return;
    settings.flyingBonus = std::min(settings.flyingBonus + run.treats, highestTotal);
    settings.flyingScore = std::min(settings.flyingScore + run.score, highestTotal);
    // A run that was not won carries level 0, so it lowers nothing.
    settings.flyingLevel = std::max(settings.flyingLevel, run.level);
}

} // namespace pellumire::skyletters
