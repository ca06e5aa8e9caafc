#include "songs/letter_row.h"

#include <span>

namespace pellumire::songs {

LetterRow::LetterRow(AppScene& scene, Color color, std::vector<Cue> cues)
    : songTransition_(scene.visit()), cues_(std::move(cues)) {
    constexpr int lettersInRow = 13;
    // A little closer in the narrow content area, or the m would stand against the edge of the screen.
    const float spacing = scene.mydataG().deviceW > 960 ? 74 : 73;
    for (const Letter letter : alphabet()) {
        const auto column = static_cast<float>((letter.index - 1) % lettersInRow);
        const Vec place{scene.centre().x - 446 + spacing * column, letter.index <= lettersInRow ? 75.F : 185.F};
        singers_[letter.index].text = scene.view().addText(letter.lower(), {.size = 120, .at = place, .color = color});
    }
}

void LetterRow::rewind() {
    nextCue_ = 0;
    for (const Singer& singer : singers_) singer.text->setScale(1);
}

void LetterRow::singUpTo(Duration time) {
    for (; nextCue_ < cues_.size() && cues_[nextCue_].at <= time; ++nextCue_) {
        const Cue& cue = cues_[nextCue_];
        Singer& singer = singers_[cue.letter.index];
        singer.pulse = songTransition_.animate(
            singer.text, {.time = cue.pulse, .scaleBy = 1.1F, .then = [this] { resetLetters(); }});
    }
}

void LetterRow::resetLetters() {
    // A letter that is still swelling is left alone, so that each is seen to reach its full size.
    for (const Cue& cue : std::span{cues_}.first(letterCount)) {
        Singer& singer = singers_[cue.letter.index];
        if (singer.pulse.active() || singer.text->scale.x == 1) continue;
        singer.reset.cancel();
        singer.reset =
            songTransition_.animate(singer.text, {.time = cue.resetTime, .delay = cue.resetDelay, .scale = 1});
    }
}

} // namespace pellumire::songs
