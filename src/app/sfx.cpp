/*
 * Loads the shared button, menu and letter sounds once, then sets up the channels that they and
 * the music play on. Scenes afterwards play the loaded sounds through references to this object.
 */
#include "app/sfx.h"

namespace pellumire {

Sfx::Sfx(Audio& audio, const Settings& settings)
    : buttonclick(audio.load("assets/audio/soundefx/button2-04.mp3")),
      menuchange(audio.load("assets/audio/soundefx/knife-26.mp3")),
      arrowsound(audio.load("assets/audio/soundefx/cardflip-06.mp3")),
      clocktick(audio.load("assets/audio/soundefx/loadingscreensound.mp3")), audio_(audio), settings_(settings) {
    for (int index = 1; index <= letterCount; ++index) {
        names_[index] = audio.load("assets/audio/letter" + Letter{index}.lower() + ".mp3");
        sounds_[index] = audio.load("assets/audio/" + Letter{index}.lower() + ".mp3");
    }
    init();
}

void Sfx::init() {
    // The number of loadingCue serves as the count to reserve, so a channel numbered above it
    // would need this changed.
    audio_.reserveChannels(static_cast<int>(channel::loadingCue));
    audio_.setMasterVolume(1);
    audio_.setVolume(channel::menuMusic, 0.6F);
    audio_.setVolume(channel::gameMusic, 0.4F);
    audio_.setVolume(channel::song, 0.75F);
}

void Sfx::playmusic(const Sound& music) {
    // The setting is read at each call; turning music off doesn't stop a loop already started
    // here.
    if (settings_.playsGameMusic()) audio_.play(music, channel::gameMusic, forever);
}

} // namespace pellumire
