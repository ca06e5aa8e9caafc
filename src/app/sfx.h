#pragma once

#include "app/channels.h"
#include "app/letter.h"
#include "app/settings.h"
#include "engine/audio.h"

namespace pellumire {

/// The sounds that many scenes play, loaded for the whole run.
class Sfx {
public:
    Sfx(Audio& audio, const Settings& settings);

    const Sound buttonclick;
    const Sound menuchange;
    const Sound arrowsound;
    const Sound clocktick;
    const Sound& alphaname(Letter letter) const { return names_[letter.index]; }
    const Sound& alphasound(Letter letter) const { return sounds_[letter.index]; }

    /// Loops a game's music, unless the music mode is Off.
    void playmusic(const Sound& music);

private:
    /// Reserves the named channels and sets their volumes, which nothing changes afterwards.
    void init();

    Audio& audio_;
    const Settings& settings_;
    Numbered<Sound> names_{letterCount};
    Numbered<Sound> sounds_{letterCount};
};

} // namespace pellumire
