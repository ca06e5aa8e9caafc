#pragma once

#include "app/app_scene.h"
#include "songs/cues.h"

namespace pellumire::songs {

/// The alphabet in two rows along the top, each letter swelling as it is sung.
class LetterRow {
public:
    LetterRow(AppScene& scene, Color color, std::vector<Cue> cues);

    /// Back to the start of the song, with every letter at rest.
    void rewind();
    /// Starts the pulses that are due by this time of the song.
    void singUpTo(Duration time);

private:
    struct Singer {
        Ref<Text> text;
        Handle pulse;
        Handle reset;
    };

    void resetLetters();

    Scope songTransition_;
    std::vector<Cue> cues_;
    std::size_t nextCue_ = 0;
    Numbered<Singer> singers_{letterCount};
};

} // namespace pellumire::songs
