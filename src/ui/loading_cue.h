#pragma once

#include "app/app_scene.h"

namespace pellumire {

/// The tick-tock that covers the building of a scene.
inline void playLoadingCue(AppScene& menu, int times = 1) {
    menu.audio().play(menu.sfx().clocktick, channel::loadingCue, times);
}

/// Opens a scene, and ends any loading cue once that scene is up.
inline void openThenStopLoadingCue(AppScene& menu, const std::string& scene) {
    menu.scenes().open(scene);
    menu.life().after(105ms, [&menu] { menu.audio().stop(channel::loadingCue); });
}

} // namespace pellumire
