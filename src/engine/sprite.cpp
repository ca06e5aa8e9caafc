/*
 * Turns playing time into a frame of a sheet. step() adds a fixed step to elapsed_, and the frames
 * played, the end of the loops and the cell that compose() draws are all worked out from that one
 * value. The list must hold at least one sequence, because current() reads tracks_ unchecked.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <stdexcept>

namespace pellumire {

Sprite::Sprite(Assets& assets, const Sheet& sheet, const std::vector<Sequence>& sequences, const ImageDef& def)
    : Image(assets, sheet.path, def) {
    for (Sequence sequence : sequences) {
        // Filled in on the loop's own copy. After this every track has a sheet, which size() and
        // compose() read without a check.
        if (!sequence.sheet) sequence.sheet = sheet;
        auto file = assets.picture(sequence.sheet->path);
        tracks_.push_back({std::move(sequence), std::move(file)});
    }
}

void Sprite::setSequence(std::string_view name) {
    const auto track = std::ranges::find(tracks_, name, &Track::name);
    if (track == tracks_.end()) throw std::invalid_argument("the sprite has no sequence " + std::string{name});
    current_ = static_cast<std::size_t>(track - tracks_.begin());
    elapsed_ = {};
    playing_ = false;
}

void Sprite::play(std::string_view name) {
    setSequence(name);
    play();
}

void Sprite::onSequenceEnd(std::function<void()> handler) {
    if (!removed()) endHandler_ = std::move(handler);
}

void Sprite::step() {
    if (!playing_) return;
    elapsed_ += stepTime;
    if (!ended()) return;
    // Cleared before the handler runs, so that a handler that plays again is not undone.
    playing_ = false;
    // A copy, since the handler may replace itself or remove the sprite.
    if (const auto handler = endHandler_) handler();
}

int Sprite::framesPerLoop() const {
    // A bounce shows its end frames once: 4 frames run 1 2 3 4 3 2, so 6 a loop. A single frame
    // would give 0, by which frameInSheet() could not divide.
    return current().bounce ? std::max(2 * current().count - 2, 1) : current().count;
}

int Sprite::framesPlayed() const {
    return static_cast<int>(elapsed_ * current().count / current().time);
}

bool Sprite::ended() const {
    return current().loops != forever && framesPlayed() >= current().loops * framesPerLoop();
}

int Sprite::frameInSheet() const {
    const Track& track = current();
    if (ended()) return track.bounce ? track.start : track.start + track.count - 1;
    const int inLoop = framesPlayed() % framesPerLoop();
    // On the way back, with 4 bouncing frames, inLoop 4 gives 6 - 4 = 2, the third frame.
    return track.start + (inLoop < track.count ? inLoop : framesPerLoop() - inLoop);
}

void Sprite::compose(Frame& frame, const Inherited& look) const {
    composeCell(frame, look, current().file, size(), frameInSheet() - 1);
    const Inherited hidden{look.transform, 0};
    for (const Track& track : tracks_) {
        if (track.file != current().file) composeCell(frame, hidden, track.file, track.sheet->frame, 0);
    }
}

void Sprite::release() {
    Image::release();
    playing_ = false;
    endHandler_ = nullptr;
}

void Sprite::findSprites(std::vector<std::shared_ptr<Sprite>>& sprites) {
    if (playing_) sprites.push_back(std::static_pointer_cast<Sprite>(shared_from_this()));
}

} // namespace pellumire
