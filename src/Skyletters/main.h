#pragma once

#include "app/app.h"

namespace pellumire::skyletters {

/// The entry of the flying game as a program of its own. The app has its own start-up, and never calls this.
void startStandalone(App& app);

} // namespace pellumire::skyletters
