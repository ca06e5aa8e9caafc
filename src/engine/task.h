#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace pellumire {

/// Something that will call back: a timer, a transition, a listener or a sound's completion.
class Task {
public:
    virtual ~Task() = default;

    virtual bool ended() const { return ended_; }
    bool paused() const { return paused_; }
    bool running() const { return !paused_ && !ended(); }

    void end() { ended_ = true; }
    virtual void setPaused(bool paused) { paused_ = paused; }

private:
    bool ended_ = false;
    bool paused_ = false;
};

/// Controls a task. An empty handle, and one whose task is over, does nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    /// Still to come, even if it is paused.
    bool active() const {
        const auto task = task_.lock();
        return task && !task->ended();
    }
    void cancel() const {
        if (const auto task = task_.lock()) task->end();
    }
    /// A timer or a transition keeps the time that it has left.
    void pause() const {
        if (const auto task = task_.lock()) task->setPaused(true);
    }
    void resume() const {
        if (const auto task = task_.lock()) task->setPaused(false);
    }

private:
    std::weak_ptr<Task> task_;
};

/// The listeners to one kind of event. They may add and cancel listeners while they are being told.
template <class... Event> class Listeners {
public:
    /// Gives true to keep the event from the listeners that were added later.
    using Handler = std::function<bool(Event...)>;

    std::shared_ptr<Task> add(Handler handler) {
        auto listener = std::make_shared<Listener>();
        listener->handler = std::move(handler);
        return listeners_.emplace_back(std::move(listener));
    }

    bool tell(Event... event) {
        std::erase_if(listeners_, [](const auto& listener) { return listener->ended(); });
        for (const auto& listener : std::vector{listeners_}) {
            if (listener->running() && listener->handler(event...)) return true;
        }
        return false;
    }

private:
    struct Listener final : Task {
        Handler handler;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace pellumire
