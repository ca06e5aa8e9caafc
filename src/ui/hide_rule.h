#pragma once

#include "app/app_scene.h"

namespace pellumire {

struct HideRule {
    /// For a menu whose loading cue has to outlast it.
    bool spareLoadingCue = false;
    /// Writes a line for each channel that it stops.
    bool report = false;
};

/// Stops a channel if it holds a sound, and can write a line to say so.
void stopChannel(AppScene& scene, Channel channel, bool report);

/// What a scene does as it hides: stops every channel but the main menu's music and the button sound.
void silenceChannels(AppScene& scene, HideRule rule = {});

} // namespace pellumire
