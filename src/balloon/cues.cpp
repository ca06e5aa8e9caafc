/*
 * Supplies the on-screen cues and letter recordings that the ways of playing share: strike marks,
 * a progress counter and the spoken names. The marks and counter add their texts to a group that
 * the caller provides.
 */
#include "balloon/cues.h"

#include "ui/palette.h"

namespace pellumire::balloon {

StrikeMarks::StrikeMarks(const AppScene& scene, Group& parent, Place place) {
    constexpr Color crimson{0.863F, 0.078F, 0.235F};
    const Vec middle = scene.centre() + (place == Place::middle ? Vec{0, -25} : Vec{350, -250});
    const float gap = place == Place::middle ? 75 : 100;
    for (const float x : {-gap, 0.F, gap})
        marks_.push_back(parent.addText("X", {.size = 100, .at = middle + Vec{x, 0}, .color = crimson, .alpha = 0.2F}));
}

bool StrikeMarks::strike() {
    // The last mark is never lit: with three marks, two strikes light up and return true, and the
    // third returns false, telling the caller that no strikes are left.
    if (lit_ + 1 == marks_.size()) return false;
    marks_[lit_++]->alpha = 1;
    return true;
}

Counter::Counter(Group& parent, int total, bool rightAligned)
    : total_(total), text_(parent.addText("", {.size = 60, .at = {150, 50}, .color = palette::steelBlue.faded(0.8F)})) {
    if (rightAligned) {
        constexpr float boxWidth = 235;
        text_->anchor.x = 1;
        // Moves the right edge to 150 + 117.5 = 267.5, so the text grows leftwards as the numbers
        // get longer.
        text_->position.x += boxWidth / 2;
    }
    show(0);
}

void Counter::show(int done) const {
    text_->setText(std::to_string(done) + " of " + std::to_string(total_));
}

LetterNames::LetterNames(Audio& audio) {
    for (int index = 1; index <= letterCount; ++index) clips_[index] = audio.load(Letter{index}.secondTakePath());
}

} // namespace pellumire::balloon
