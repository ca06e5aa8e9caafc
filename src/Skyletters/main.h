#pragma once

#include "Skyletters/scenes.h"

namespace pellumire::skyletters {

/// The entry of the flying game as a program of its own. The app has its own start-up, and never calls this.
inline void startStandalone(App& app) {
    app.engine.scenes().open(titleScene);
}

} // namespace pellumire::skyletters
