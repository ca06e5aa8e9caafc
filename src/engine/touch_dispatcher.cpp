/*
 * Keeps one record for each finger from its first touch to its last, and turns a touch that stays
 * near its start into a tap. Each phase goes through dispatch(), which delivers the touch first
 * and the tap after it. Handlers may call back into this class or remove nodes, so records, nodes
 * and handlers are held by copies while they run.
 */
#include "engine/touch_dispatcher.h"

#include "engine/scene_manager.h"

#include <algorithm>
#include <utility>

namespace pellumire {
namespace {

// Generous, because a small child's finger slides as it lands.
constexpr float tapReach = 30;
constexpr float doubleTapReach = 60;

} // namespace

void TouchDispatcher::dispatch(FingerId id, TouchPhase phase, Vec position, Duration now) {
    if (phase == TouchPhase::began) fingers_[id] = std::make_shared<Finger>(Finger{.start = position});
    const auto entry = fingers_.find(id);
    // The later phases of a forgotten finger end here, until it comes down anew.
    if (entry == fingers_.end()) return;

    const std::shared_ptr<Finger> finger = entry->second;
    finger->position = position;
    // Sliding back does not restore the tap, since a target is chosen only when the finger comes
    // down.
    if (length(position - finger->start) > tapReach) finger->tapTarget = nullptr;
    const Touch touch{id, phase, position, finger->start, finger->focus};
    deliver(*finger, touch);
    if (touch.ended()) deliverTap(*finger, now);
    // Erased by id, because a handler may have emptied the map and left the iterator invalid.
    if (touch.over()) fingers_.erase(id);
}

void TouchDispatcher::cancelFingers(Duration now) {
    // Goes through a copy, since dispatch() erases from the map.
    for (const auto& [id, finger] : std::map{fingers_}) dispatch(id, TouchPhase::cancelled, finger->position, now);
}

void TouchDispatcher::forgetFingers() {
    // The mark reaches a delivery that is still under way, which holds the same record and stops
    // at it.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) finger->forgotten = true;
    lastTap_ = {};
}

bool TouchDispatcher::offer(Node& node, const Touch& touch) {
    // A copy, since the handler may replace itself or remove its node.
    const Node::TouchHandler handler = node.touchHandler_;
    return handler && handler(touch);
}

std::vector<std::shared_ptr<Node>> TouchDispatcher::hitsAt(Vec position) const {
    std::vector<std::shared_ptr<Node>> hits;
    for (Group* view : scenes_.touchableViews()) std::ranges::move(view->hitsAt(position), std::back_inserter(hits));
    return hits;
}

void TouchDispatcher::deliver(Finger& finger, const Touch& touch) {
    if (const auto holder = finger.focus) {
        offer(*holder, touch);
        return;
    }
    for (const auto& node : hitsAt(touch.position)) {
        // Chosen before the node is offered the touch, so a node that takes the touch can still be
        // tapped. One further back cannot, once a node in front has taken it.
        if (touch.began() && !finger.tapTarget && node->tapHandler_) finger.tapTarget = node;
        if (offer(*node, touch) || finger.forgotten) return;
    }
    if (!scenes_.hasModalOverlay()) listeners_.tell(touch);
}

void TouchDispatcher::deliverTap(const Finger& finger, Duration now) {
    if (finger.forgotten || !finger.tapTarget) return;
    // Looks where the finger came down, not where it lifted, so a slide of up to 30 off the node's
    // edge still taps. A target that has gone or been covered from touch gets nothing.
    const auto hits = hitsAt(finger.start);
    if (std::ranges::find(hits, finger.tapTarget) == hits.end()) return;

    const bool follows =
        now - lastTap_.time <= doubleTapInterval_ && length(finger.position - lastTap_.tap.position) <= doubleTapReach;
    // Three taps in one place, 400 ms apart, count 1, 2 and 3, since each is compared with the one
    // before. Only time and place matter, not the node. A cleared lastTap_ has count 0, so the
    // next tap is 1 either way.
    const Tap tap{finger.position, follows ? lastTap_.tap.count + 1 : 1};
    // Stored before the handler runs, so that forgetFingers() called from it has the last word.
    lastTap_ = {tap, now};
    if (const Node::TapHandler handler = finger.tapTarget->tapHandler_) handler(tap);
}

} // namespace pellumire
