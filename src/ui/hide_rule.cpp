/*
 * Goes through the numbered channels and stops those that hold a sound, unless the rule spares
 * them.
 */
#include "ui/hide_rule.h"

namespace pellumire {

void stopChannel(AppScene& scene, Channel channel, bool report) {
    if (!scene.audio().isActive(channel)) return;
    if (report) scene.log("Channel " + std::to_string(static_cast<int>(channel)) + " is active.  Will stop it now");
    scene.audio().stop(channel);
}

void silenceChannels(AppScene& scene, HideRule rule) {
    // Channel numbers start at 1 and channelCount is the last of them, so the loop includes it.
    for (int number = 1; number <= channelCount; ++number) {
        const Channel each{number};
        const bool spared = each == channel::menuMusic || each == channel::button ||
                            (each == channel::loadingCue && rule.spareLoadingCue);
        if (!spared) stopChannel(scene, each, rule.report);
    }
}

} // namespace pellumire
