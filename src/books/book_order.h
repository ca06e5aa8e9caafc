#pragma once

// What the parents' "App Order" keeps shut, and how the book menu shows it. A record without it is not in order.

#include "app/settings.h"

namespace pellumire::books {

/// The vowel books wait for the ABC book at levels 1 to 3.
bool isLocked(const Settings& settings, int book);
/// A level waits for all six books to finish the one below.
bool canChooseLevel(const Settings& settings, int level);

enum class BarState { allDone, someDone, open, locked };

BarState barState(const Settings& settings, int book, int level);
bool isBarFaint(const Settings& settings, int book, int level);

} // namespace pellumire::books
