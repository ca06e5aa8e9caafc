#pragma once

#include "engine/audio.h"
#include "engine/events.h"
#include "engine/motion.h"
#include "engine/node.h"
#include "engine/task.h"

namespace pellumire {

class Engine;

/// The owner of timers, transitions, listeners and sound completions: they all end when it does.
///
/// A scene has one for its life and one for its visit. A scope made inside another serves as a tag or a timer
/// list: what is started in it is paused, resumed or cancelled together, and still ends with the outer one.
class Scope {
public:
    explicit Scope(Engine& engine) : engine_(engine) {}
    explicit Scope(Scope& outer);
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    Handle after(Duration delay, std::function<void()> action) { return every(delay, std::move(action), 1); }
    /// First fires one period from now, and never more than once a step.
    Handle every(Duration period, std::function<void()> action, int times = forever);

    Handle animate(const Ref<Node>& node, Motion motion);
    /// Runs the two motions in turn without end: a bob, a sway or a pulse.
    void alternate(const Ref<Node>& node, const Motion& first, const Motion& second);

    /// Plays a sound and reports its end, also when it is stopped, replaced or missing. Cancelling drops the
    /// report; the sound plays on.
    Handle play(const Sound& sound, Channel channel, Audio::Completion completion);

    /// Once a step, after the timers and sprites.
    Handle onFrame(std::function<void()> handler);
    /// Touches anywhere on the screen that no node has consumed.
    Handle onTouch(std::function<bool(const Touch&)> handler);
    Handle onKey(std::function<bool(KeyEvent)> handler);
    Handle onSystemEvent(std::function<void(SystemEvent)> handler);

    /// These act on all that has been started so far, in this scope and in those inside it.
    void cancel() { forEachTask(&Handle::cancel); }
    void pause() { forEachTask(&Handle::pause); }
    void resume() { forEachTask(&Handle::resume); }

    /// A closed scope starts nothing, so a handler that runs on after a change of scene leaves nothing behind.
    void close();
    void reopen() { closed_ = false; }
    bool isOpen() const { return !closed_ && (outer_ == nullptr || outer_->isOpen()); }

private:
    Handle adopt(const std::shared_ptr<Task>& task);
    void forEachTask(void (Handle::*action)() const);

    Engine& engine_;
    Scope* outer_ = nullptr;
    std::vector<Scope*> inner_;
    std::vector<Handle> tasks_;
    bool closed_ = false;
};

} // namespace pellumire
