#pragma once

#include "engine/motion.h"
#include "engine/node.h"
#include "engine/task.h"

namespace pellumire {

/// The one clock, with the timers and transitions that wait on it.
class Scheduler {
public:
    /// Inside a timer or a transition's completion this is the time that it was due, so chains do not drift.
    Duration now() const { return now_; }

    std::shared_ptr<Task> addTimer(Duration period, int times, std::function<void()> action);
    std::shared_ptr<Task> addTransition(const Ref<Node>& node, Motion motion);

    /// Moves every transition on, then runs what has come due, in order of due time and at most once each.
    void step();

private:
    class Timer;
    class Transition;

    Duration now_{};
    std::vector<std::shared_ptr<Timer>> timers_;
};

} // namespace pellumire
