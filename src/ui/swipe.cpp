/*
 * Recognises a swipe from where a finger lands, where it lifts and whether a timer is still
 * running; touches on the surface are consumed either way.
 */
#include "ui/swipe.h"

#include <cmath>

namespace pellumire {
namespace {

constexpr float shortestSwipe = 100;
constexpr Duration slowestSwipe = 250ms;

struct Stroke {
    FingerId finger = 0;
    Handle window;
};

} // namespace

void onSwipe(AppScene& scene, Node& surface, std::function<void(Direction)> handler) {
    surface.onTouch([&scene, stroke = std::make_shared<Stroke>(), handler = std::move(handler)](const Touch& touch) {
        // The timer does nothing when it fires; only its being active matters. A second finger
        // replaces the stroke, so the last one down counts.
        if (touch.began()) *stroke = {touch.finger, scene.visit().after(slowestSwipe, {})};
        if (!touch.ended() || touch.finger != stroke->finger || !stroke->window.active()) return true;
        stroke->window.cancel();
        // From x 400 to 250 gives 150, which is forward; exactly 100 either way is too short.
        const float leftwards = touch.start.x - touch.position.x;
        if (std::abs(leftwards) > shortestSwipe) handler(leftwards > 0 ? Direction::forward : Direction::back);
        return true;
    });
}

} // namespace pellumire
