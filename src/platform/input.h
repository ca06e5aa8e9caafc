#pragma once

#include "engine/geometry.h"

union SDL_Event;

namespace pellumire {

class Engine;

/// Passes one of SDL's events on as a touch, a key or a system event; the others mean nothing to the engine.
/// `window` is the window's size in the points that the mouse counts in.
void forwardEvent(const SDL_Event& event, Size window, Engine& engine);

} // namespace pellumire
