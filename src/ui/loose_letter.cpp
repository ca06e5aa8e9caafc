/*
 * Makes letters that can be dragged, and the small motions around them. A touch plays the sound,
 * takes the letter and moves it; on lifting, the letter is brought back within reach and handed to
 * onDrop, which may slide it, settle it or leave it.
 */
#include "ui/loose_letter.h"

#include "ui/palette.h"

#include <algorithm>

namespace pellumire {

LooseLetter& LooseLetter::add(AppScene& scene, Group& parent, Scope& motions, LooseLetterDef def) {
    const auto letter = std::make_shared<LooseLetter>(scene, parent, motions, std::move(def));
    // The handler's shared pointer keeps the letter alive after add returns, so the returned
    // reference is good only while the node keeps this handler.
    letter->node_->onTouch([letter](const Touch& touch) { return letter->touch(touch); });
    return *letter;
}

LooseLetter::LooseLetter(AppScene& scene, Group& parent, Scope& motions, LooseLetterDef def)
    : scene_(scene), motions_(motions), def_(std::move(def)), node_(parent.addGroup({.at = def_.at})),
      text_(node_->addText(def_.text, {.size = def_.size, .color = def_.color})) {
    node_->addHitArea({.size = def_.grip});
}

bool LooseLetter::touch(const Touch& touch) {
    if (def_.enabled && !def_.enabled()) return false;
    if (touch.began()) scene_.audio().play(scene_.sfx().alphasound(def_.letter), channel::letterSound);
    if (settled_) return false;

    if (touch.began()) {
        // Has to come before the cancel: during a slide pickUpSpot_ already holds the destination,
        // and the node's position is only a point on the way.
        if (!slide_.active()) pickUpSpot_ = node_->position;
        slide_.cancel();
        node_->takeFocus(touch);
        finger_ = touch.finger;
        // Keeps the letter from jumping to the finger: a node at x 200 taken at 210 gives -10, so
        // a finger at 300 puts it at 290.
        fromFinger_ = node_->position - touch.position;
    } else if (node_->hasFocus(touch) && touch.finger == finger_) {
        node_->position = touch.position + fromFinger_;
        if (!touch.over()) return true;
        // Done before onDrop, so that the clamp cannot undo a place that the callback sets.
        stayWithinReach();
        def_.onDrop(*this, touch.position);
    }
    return true;
}

/// A letter that is pushed over the edge of the screen could never be fetched back, nor its page finished.
void LooseLetter::stayWithinReach() const {
    constexpr float margin = 25;
    const Rect screen = scene_.app().engine.content().visible();
    node_->position = {std::clamp(node_->position.x, screen.left + margin, screen.right - margin),
                       std::clamp(node_->position.y, screen.top + margin, screen.bottom - margin)};
}

void LooseLetter::slideTo(Vec place, Duration time, Duration delay) {
    pickUpSpot_ = place;
    slide_ = motions_.animate(node_, {.time = time, .delay = delay, .to = place});
}

void LooseLetter::settleAt(Vec place) {
    settled_ = true;
    node_->position = place;
    text_->color = palette::olive;
}

std::vector<Vec> scatter(Random& random, int count, std::vector<float> columns, std::vector<float> rows) {
    // The lists are copies, so the caller's stay whole. Each needs at least count values, as none
    // may serve twice.
    std::vector<Vec> places;
    while (std::ssize(places) < count) places.push_back({random.take(columns), random.take(rows)});
    return places;
}

void bounce(Scope& motions, const Ref<Node>& node, const BounceDef& def) {
    // Starts when the swelling ends, so atPeak runs between the two motions. From the end of the
    // delay to atRest it takes 190 + 2 + 190 = 382 ms.
    const auto settle = [&motions, node, def] {
        if (def.atPeak) def.atPeak();
        motions.animate(node, {.time = 190ms, .delay = 2ms, .scale = def.restingScale, .then = def.atRest});
    };
    motions.animate(node, {.time = 190ms, .delay = def.delay, .scaleBy = def.growBy, .then = settle});
}

} // namespace pellumire
