/*
 * Drives the show with two timers, one that counts seconds and one that fires the cues for the
 * current count and restarts the counter after the last.
 */
#include "shell/show_clock.h"

#include "app/settings.h"

namespace pellumire::shell {

ShowClock::ShowClock(Scope& owner, std::function<void(int)> onCount, std::function<void(int)> onCue)
    : timers_(owner), onCount_(std::move(onCount)), onCue_(std::move(onCue)) {
    timers_.every(999ms, [this] { cueTick(); });
    startSecondTimer();
}

void ShowClock::startSecondTimer() {
    secondTimer_ = timers_.every(1000ms, [this] { countSecond(); });
}

void ShowClock::cueTick() {
    if (second_ >= 0) onCue_(second_);
    checkRestart();
}

void ShowClock::checkRestart() {
    if (second_ != lastShowSecond) return;
    secondTimer_.cancel();
    // At -1 cueTick() calls no cues; the new counter's first tick brings 0, 167 + 1000 = 1167 ms
    // from here.
    second_ = -1;
    timers_.after(167ms, [this] { startSecondTimer(); });
}

} // namespace pellumire::shell
