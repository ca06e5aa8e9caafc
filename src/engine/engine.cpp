/*
 * Advances the world in a fixed order: scheduled work, sound, sprites, frame listeners, and last
 * the sweep of scenes. While suspended, steps, touches and keys are dropped, but system events
 * still reach their listeners.
 */
#include "engine/engine.h"

#include "engine/frame.h"

namespace pellumire {

Engine::Engine(Platform platform, ContentArea content, std::uint32_t seed)
    : platform_(platform), content_(content), random_(seed) {}

void Engine::step() {
    if (suspended_) return;
    scheduler_.step();
    audio_.step();
    for (Group* view : scenes_.shownViews()) view->stepSprites();
    frameListeners_.tell();
    scenes_.sweep();
}

Frame Engine::compose() const {
    Frame frame;
    for (const Group* view : scenes_.shownViews()) view->composeInto(frame);
    return frame;
}

void Engine::touch(FingerId finger, TouchPhase phase, Vec position) {
    if (!suspended_) touches_.dispatch(finger, phase, position, now());
}

bool Engine::key(KeyEvent event) {
    return !suspended_ && keyListeners_.tell(event);
}

void Engine::systemEvent(SystemEvent event) {
    if (event == SystemEvent::suspend || event == SystemEvent::resume) {
        // A desktop can report the same change twice: as a window event and as an app event.
        const bool suspend = event == SystemEvent::suspend;
        if (suspend == suspended_) return;
        // Fingers are cancelled on resume as well as on suspend. A finger lifted in between goes
        // unnoticed, as touch ignores it, and would otherwise seem still down.
        touches_.cancelFingers(now());
        suspended_ = suspend;
        platform_.sound.setSuspended(suspend);
    }
    systemListeners_.tell(event);
}

} // namespace pellumire
