#pragma once

#include "app/settings.h"
#include "engine/events.h"

namespace pellumire {

class App;

/// The silent main menu in the music modes Games Only and Off, else the one with the stage show.
std::string mainMenuChoice(const Settings& settings);

/// The app's one key listener: the back key closes the overlay, or goes up a scene, or ends the app.
bool navKeys(App& app, KeyEvent event);
void onSystemEvent(App& app, SystemEvent event);

} // namespace pellumire
