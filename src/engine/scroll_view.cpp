/*
 * Moves a content group sideways between two limits, by finger, by a timed scroll or by coasting
 * after a fling. Scrolling, speed measurement and coasting all run in `motion_`, which is
 * cancelled before the next of them starts.
 */
#include "engine/scroll_view.h"

#include <algorithm>

namespace pellumire {
namespace {

constexpr float speedKeptEachStep = 0.95F;
constexpr float slowestSpeed = 0.2F;
// Fingers report less often than the world steps, so the speed is a running average.
constexpr float weightOfLatestStep = 0.35F;

} // namespace

// The outer group stays at the area's corner and only the inner one moves, so its x is the offset.
ScrollView::ScrollView(Group& parent, Scope& owner, Rect area)
    : motion_(owner), surface_(parent.addHitArea({.size = area.size(), .at = area.centre()})),
      content_(parent.addGroup({.at = {area.left, area.top}})->addGroup()) {
    surface_->onTouch([this](const Touch& touch) {
        if (touch.began()) takeTouch(touch);
        if (surface_->hasFocus(touch) && touch.finger == finger_) follow(touch);
        return true;
    });
}

void ScrollView::setLimits(float lowest, float highest) {
    lowest_ = lowest;
    highest_ = highest;
    moveTo(offset());
}

void ScrollView::scrollTo(float offset, Duration time) {
    motion_.cancel();
    if (time == Duration::zero()) {
        moveTo(offset);
    } else {
        motion_.animate(content_,
                        {.time = time, .x = std::clamp(offset, lowest_, highest_), .easing = easing::inOutQuad});
    }
}

void ScrollView::takeTouch(const Touch& touch) {
    surface_->takeFocus(touch);
    finger_ = touch.finger;
    // With the finger at 300 and the offset at -100 the grip is 400; moving to 280 gives -120.
    grip_ = touch.position.x - offset();
    lastOffset_ = offset();
    speed_ = 0;
    motion_.cancel();
    motion_.onFrame([this] { measureSpeed(); });
}

void ScrollView::follow(const Touch& touch) {
    moveTo(touch.position.x - grip_);
    if (!touch.over()) return;
    motion_.cancel();
    // A touch that is over without having ended leaves the strip where it is.
    if (touch.ended()) motion_.onFrame([this] { coast(); });
}

void ScrollView::moveTo(float offset) {
    content_->position.x = std::clamp(offset, lowest_, highest_);
}

void ScrollView::measureSpeed() {
    // From rest, a steady 10 units a step gives 3.5, then 5.775.
    speed_ = std::lerp(speed_, offset() - lastOffset_, weightOfLatestStep);
    lastOffset_ = offset();
}

void ScrollView::coast() {
    moveTo(offset() + speed_);
    speed_ *= speedKeptEachStep;
    // A speed of 10 falls below the threshold after 77 steps.
    if (std::abs(speed_) < slowestSpeed) motion_.cancel();
}

} // namespace pellumire
