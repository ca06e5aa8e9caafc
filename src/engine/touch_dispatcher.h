#pragma once

#include "engine/duration.h"
#include "engine/node.h"
#include "engine/task.h"

#include <map>

namespace pellumire {

class SceneManager;

/// Follows the fingers on the screen, any number at once, and hands each phase to whom it concerns: the node
/// with the focus, or else the nodes under it from front to back and then the screen-wide listeners.
class TouchDispatcher {
public:
    explicit TouchDispatcher(const SceneManager& scenes) : scenes_(scenes) {}

    void dispatch(FingerId id, TouchPhase phase, Vec position, Duration now);
    /// Ends every touch in progress with the phase "cancelled".
    void cancelFingers(Duration now);
    /// Nothing more is heard of the fingers that are down now.
    void forgetFingers();

    void setDoubleTapInterval(Duration interval) { doubleTapInterval_ = interval; }
    Listeners<const Touch&>& listeners() { return listeners_; }

private:
    struct Finger {
        Vec start;
        Vec position;
        std::shared_ptr<Node> focus;
        /// Chosen when the finger comes down, so that it cannot tap what appeared under it since.
        std::shared_ptr<Node> tapTarget;
        bool forgotten = false;
    };
    struct PastTap {
        Tap tap{.count = 0};
        Duration time{};
    };

    static bool offer(Node& node, const Touch& touch);
    std::vector<std::shared_ptr<Node>> hitsAt(Vec position) const;
    void deliver(Finger& finger, const Touch& touch);
    void deliverTap(const Finger& finger, Duration now);

    const SceneManager& scenes_;
    std::map<FingerId, std::shared_ptr<Finger>> fingers_;
    Listeners<const Touch&> listeners_;
    Duration doubleTapInterval_ = 500ms;
    PastTap lastTap_;
};

} // namespace pellumire
