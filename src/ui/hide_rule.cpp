#include "ui/hide_rule.h"

namespace pellumire {

void silenceChannels(AppScene& scene, HideRule rule) {
    for (int number = 1; number <= channelCount; ++number) {
        const Channel each{number};
        const bool spared = each == channel::menuMusic || each == channel::button ||
                            (each == channel::loadingCue && rule.spareLoadingCue);
        if (spared || !scene.audio().isActive(each)) continue;
        if (rule.report) scene.log("Channel " + std::to_string(number) + " is active.  Will stop it now");
        scene.audio().stop(each);
    }
}

} // namespace pellumire
