#pragma once

#include "ui/button.h"

namespace pellumire::skyletters {

inline constexpr const char* crashSound = "Skyletters/assets/audio/smack.mp3";
inline constexpr const char* treatSound = "assets/audio/soundefx/CompVostrel_01-402nr.mp3";
inline constexpr const char* plopSound = "assets/audio/soundefx/CompVostrel_01-630nr.mp3";
inline constexpr const char* scurrySound = "assets/audio/soundefx/bugrun1.mp3";

/// For a sound that is asked for at every bounce, and so must not keep starting over.
inline void playIfIdle(Audio& audio, const Sound& sound, Channel channel) {
    if (!audio.isActive(channel)) audio.play(sound, channel);
}

/// The buttons share a channel with the crash, and keep quiet rather than cut it off.
inline void playButtonSound(AppScene& scene) {
    if (scene.audio().pathOn(channel::button) != crashSound)
        scene.audio().play(scene.sfx().menuchange, channel::button);
}

/// An ordinary press, but for that rule.
inline Press sparingCrash(AppScene& scene, std::function<void()> action) {
    return {.sound = ButtonSound::none, .onPress = [&scene] { playButtonSound(scene); }, .action = std::move(action)};
}

} // namespace pellumire::skyletters
