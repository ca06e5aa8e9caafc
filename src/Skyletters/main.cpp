/*
 * Opens the title scene in the engine of the given app.
 */
#include "Skyletters/main.h"

#include "Skyletters/scenes.h"

namespace pellumire::skyletters {

void startStandalone(App& app) {
    app.engine.scenes().open(titleScene);
}

} // namespace pellumire::skyletters
