#pragma once

#include "app/settings.h"

namespace pellumire::skyletters {

/// What the latest run gathered, on its way from the level to the results. It is never saved.
struct RunRecord {
    /// Letters caught.
    int score = 0;
    int treats = 0;
    /// The level that the run unlocks; 0 unless it is won.
    int level = 0;
    bool addedToTotals = false;
};

/// Adds a run's letters and treats to the totals and unlocks its level: once, however often it is asked.
void addToTotals(RunRecord& run, Settings& settings);

} // namespace pellumire::skyletters
