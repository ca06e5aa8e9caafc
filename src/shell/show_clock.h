#pragma once

#include "engine/scope.h"

namespace pellumire::shell {

/// Counts the stage show's seconds, from 0 to 169 and round again, and calls each one's cues once.
///
/// The cues have a tick of their own, a millisecond short of the counter's, so it always lands inside a second
/// and never on its edge. The show's music is cut to the cycle that this makes: 171 ticks.
class ShowClock {
public:
    ShowClock(Scope& owner, std::function<void(int second)> onCount, std::function<void(int second)> onCue);

    int second() const { return second_; }
    void pause() { timers_.pause(); }
    void resume() { timers_.resume(); }

private:
    void startSecondTimer();
    void countSecond() { onCount_(++second_); }
    void cueTick();
    void checkRestart();

    Scope timers_;
    std::function<void(int)> onCount_;
    std::function<void(int)> onCue_;
    Handle secondTimer_;
    int second_ = 0;
};

} // namespace pellumire::shell
