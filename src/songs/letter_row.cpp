#include "songs/letter_row.h"

#include "ui/alphabet_rows.h"

#include <algorithm>
#include <span>

namespace pellumire::songs {
namespace {

constexpr float letterSize = 120;
constexpr float swell = 1.1F;

/// Where a letter swells about, along one axis: its centre, unless that would take its ink, which reaches from
/// `near` to `far` at rest, past the edge of the safe area at its largest.
float swellPoint(float centre, float near, float far, float safeNear, float safeFar) {
    constexpr float largest = 1 + swell;
    const float lowest = (far * largest - safeFar) / swell;
    const float highest = (near * largest - safeNear) / swell;
    return lowest > highest ? (near + far) / 2 : std::clamp(centre, lowest, highest);
}

} // namespace

LetterRow::LetterRow(AppScene& scene, Color color, std::vector<Cue> cues)
    : songTransition_(scene.visit()), cues_(std::move(cues)) {
    const std::vector<Vec> places = alphabetRows(scene, {.firstX = -446, .size = letterSize});
    const Rect safe = scene.safeArea();
    for (const Letter letter : alphabet()) {
        const Vec place = places[static_cast<std::size_t>(letter.index - 1)];
        const auto text = scene.view().addText(letter.lower(), {.size = letterSize, .at = place, .color = color});

        // Moving the point that it swells about leaves it where it was at rest, and keeps it whole at its largest.
        const Rect ink = inkOf(scene.app().engine.assets().typeface(), letter.lower(), {.size = letterSize});
        const Vec point{swellPoint(place.x, place.x + ink.left, place.x + ink.right, safe.left, safe.right),
                        swellPoint(place.y, place.y + ink.top, place.y + ink.bottom, safe.top, safe.bottom)};
        const auto [width, height] = text->size();
        text->anchor += Vec{(point.x - place.x) / width, (point.y - place.y) / height};
        text->position = point;
        singers_[letter.index].text = text;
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
            singer.text, {.time = cue.pulse, .scaleBy = swell, .then = [this] { resetLetters(); }});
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
