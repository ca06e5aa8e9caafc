#pragma once

#include "Skyletters/scenes.h"
#include "support/pilot.h"
#include "support/play_flying.h"

#include <gmock/gmock.h>

namespace pellumire::skyletters {

/// On the title, with every level unlocked.
inline PlayerSetup allUnlocked(Size screen = narrowScreen, std::uint32_t seed = 1) {
    return {.scene = titleScene, .screen = screen, .seed = seed, .progress = [](Settings& settings) {
                settings.flyingLevel = flyingLevelCount;
            }};
}

/// The paths of what has played on a channel and has this part in its path.
inline std::vector<std::string> heardOn(const Player& player, Channel channel, const std::string& part = "") {
    std::vector<std::string> paths;
    for (const Hearing& sound : player.heard()) {
        if (sound.channel == channel && sound.path.find(part) != std::string::npos) paths.push_back(sound.path);
    }
    return paths;
}

/// Fails unless the scene opens after this long, give or take a few steps.
inline void expectSceneAfter(Player& player, const std::string& scene, Duration time) {
    const Duration start = player.now();
    ASSERT_TRUE(player.waitForScene(scene, time + 1s)) << "still in " << player.scene();
    EXPECT_NEAR(toSeconds(player.now() - start), toSeconds(time), 0.12);
}

} // namespace pellumire::skyletters
