/*
 * Advances the clock in fixed steps, with timers and transitions in one list. A step first lets
 * each running entry move its node and collects those that have come due, then fires these and
 * finally drops the ended ones. Firing needs its own pass, because actions may add to `timers_`
 * and so invalidate a loop over it.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace pellumire {

class Scheduler::Timer : public Task {
public:
    Timer(const Scheduler& clock, Duration period, int times, std::function<void()> action)
        : clock_(clock), due_(clock.now() + period), period_(period), timesLeft_(times), action_(std::move(action)) {}

    Duration due() const { return due_; }
    virtual void advance() {}

    // Paused at 4 s and due at 10 s, a timer stores 6 s; resumed at 20 s, it is due at 26 s.
    // Pausing twice would subtract the clock twice, hence the early return.
    void setPaused(bool pause) override {
        if (pause == paused()) return;
        // While paused, `due_` holds the time that is left.
        due_ += pause ? -clock_.now() : clock_.now();
        Task::setPaused(pause);
    }

    // Due at 10 ms with a period of 5 ms, in a step that ends at 20 ms, a timer is next due at 20
    // ms, not 15 ms.
    void fire(Duration stepEnd) {
        // A period shorter than a step must not pile up a debt.
        due_ = std::max(due_ + period_, stepEnd);
        if (timesLeft_ != forever && --timesLeft_ <= 0) end();
        if (action_) action_();
    }

protected:
    Duration timeLeft() const { return due_ - clock_.now(); }

private:
    const Scheduler& clock_;
    Duration due_;
    Duration period_;
    int timesLeft_;
    std::function<void()> action_;
};

/// A timer that moves a node while it waits.
class Scheduler::Transition final : public Timer {
public:
    // The base is initialised first and takes only `then` out of `motion`, so the other fields are
    // intact when `motion_` takes them.
    Transition(const Scheduler& clock, Ref<Node> node, Motion motion)
        : Timer(clock, motion.delay + motion.time, 1, std::move(motion.then)), node_(std::move(node)),
          motion_(std::move(motion)) {}

    bool ended() const override { return Timer::ended() || !node_; }

    void advance() override {
        // More time left than the motion itself lasts means that the delay is still running.
        if (timeLeft() > motion_.time) return;
        // Starting values are read only now, so they include whatever moved the node during the
        // delay.
        if (!started_) start();
        // Setting progress to exactly 1 lands on the target and avoids dividing by a zero time.
        // Before that, 0.5 s left of 2 s gives the easing 0.75.
        const bool done = timeLeft() <= Duration::zero();
        const float progress = done ? 1 : motion_.easing(1 - toSeconds(timeLeft()) / toSeconds(motion_.time));
        for (const Change& change : changes_) *change.property = std::lerp(change.from, change.to, progress);
    }

private:
    struct Change {
        float* property;
        float from;
        float to;
    };

    void start() {
        started_ = true;
        Node& node = *node_;
        const auto change = [this](float& property, std::optional<float> target) {
            if (target) changes_.push_back({&property, property, *target});
        };
        const auto scaled = [this](float now) { return motion_.scaleBy ? now + *motion_.scaleBy : motion_.scale; };
        // `to` takes precedence over `x` and `y`. A property without a target is left alone.
        change(node.position.x, motion_.to ? motion_.to->x : motion_.x);
        change(node.position.y, motion_.to ? motion_.to->y : motion_.y);
        change(node.scale.x, scaled(node.scale.x));
        change(node.scale.y, scaled(node.scale.y));
        change(node.rotation, motion_.rotation);
        change(node.alpha, motion_.alpha);
    }

    Ref<Node> node_;
    Motion motion_;
    bool started_ = false;
    std::vector<Change> changes_;
};

std::shared_ptr<Task> Scheduler::addTimer(Duration period, int times, std::function<void()> action) {
    return timers_.emplace_back(std::make_shared<Timer>(*this, period, times, std::move(action)));
}

std::shared_ptr<Task> Scheduler::addTransition(const Ref<Node>& node, Motion motion) {
    return timers_.emplace_back(std::make_shared<Transition>(*this, node, std::move(motion)));
}

void Scheduler::step() {
    const Duration stepEnd = now_ + stepTime;
    now_ = stepEnd;
    std::vector<std::shared_ptr<Timer>> due;
    for (const auto& timer : timers_) {
        if (!timer->running()) continue;
        timer->advance();
        if (timer->due() <= stepEnd) due.push_back(timer);
    }
    // The sort is stable, so entries due at the same moment fire in the order they were added.
    std::ranges::stable_sort(due, {}, &Timer::due);
    for (const auto& timer : due) {
        // An earlier action may have ended or paused this one; when paused, its `due_` is no
        // longer a point in time.
        if (!timer->running()) continue;
        now_ = timer->due();
        timer->fire(stepEnd);
    }
    now_ = stepEnd;
    std::erase_if(timers_, [](const auto& timer) { return timer->ended(); });
}

} // namespace pellumire
