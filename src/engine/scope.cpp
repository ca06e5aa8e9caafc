/*
 * Starts tasks with the engine for an owner and keeps their handles, so that one call reaches them
 * all, inner scopes included. New tasks pass through `adopt`, which ends them at once if this
 * scope or an outer one is closed.
 */
#include "engine/scope.h"

#include "engine/engine.h"

namespace pellumire {

Scope::Scope(Scope& outer) : engine_(outer.engine_), outer_(&outer) {
    outer.inner_.push_back(this);
}

Scope::~Scope() {
    cancel();
    // An inner scope may outlive this one, so it is closed and loses its pointer to it.
    for (Scope* inner : inner_) {
        inner->outer_ = nullptr;
        inner->closed_ = true;
    }
    if (outer_ != nullptr) std::erase(outer_->inner_, this);
}

Handle Scope::every(Duration period, std::function<void()> action, int times) {
    return adopt(engine_.scheduler_.addTimer(period, times, std::move(action)));
}

Handle Scope::animate(const Ref<Node>& node, Motion motion) {
    return adopt(engine_.scheduler_.addTransition(node, std::move(motion)));
}

void Scope::alternate(const Ref<Node>& node, const Motion& first, const Motion& second) {
    Motion leg = first;
    // Each leg starts the other when it ends, with the two swapped. This replaces any `then` the
    // motions carried.
    leg.then = [this, node, next = second, afterThat = first] { alternate(node, next, afterThat); };
    animate(node, std::move(leg));
}

Handle Scope::play(const Sound& sound, Channel channel, Audio::Completion completion) {
    // Checked before playing, since `adopt` would end only the wait and the sound would still
    // start.
    if (!isOpen()) return {};
    engine_.audio().play(sound, channel);
    return adopt(engine_.audio().awaitEnd(channel, std::move(completion)));
}

Handle Scope::onFrame(std::function<void()> handler) {
    return adopt(engine_.frameListeners_.add([handler = std::move(handler)] {
        handler();
        return false;
    }));
}

Handle Scope::onTouch(std::function<bool(const Touch&)> handler) {
    return adopt(engine_.touches_.listeners().add(std::move(handler)));
}

Handle Scope::onKey(std::function<bool(KeyEvent)> handler) {
    return adopt(engine_.keyListeners_.add(std::move(handler)));
}

Handle Scope::onSystemEvent(std::function<void(SystemEvent)> handler) {
    return adopt(engine_.systemListeners_.add([handler = std::move(handler)](SystemEvent event) {
        handler(event);
        return false;
    }));
}

void Scope::close() {
    closed_ = true;
    cancel();
}

Handle Scope::adopt(const std::shared_ptr<Task>& task) {
    if (!isOpen()) {
        // The task is already registered with its source, so dropping the pointer would not stop
        // it.
        task->end();
        return {};
    }
    // Finished handles are cleared out here, which keeps a long-lived scope's list from growing
    // with every timer.
    std::erase_if(tasks_, [](const Handle& handle) { return !handle.active(); });
    return tasks_.emplace_back(task);
}

void Scope::forEachTask(void (Handle::*action)() const) {
    for (const Handle& task : tasks_) (task.*action)();
    for (Scope* inner : inner_) inner->forEachTask(action);
}

} // namespace pellumire
