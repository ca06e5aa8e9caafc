#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <memory>

namespace pellumire {

class Node;

enum class TouchPhase { began, moved, ended, cancelled };

using FingerId = std::int64_t;

/// One phase of one finger's touch, in content units.
struct Touch {
    FingerId finger = 0;
    TouchPhase phase = TouchPhase::began;
    Vec position;
    Vec start;
    /// The node that gets the rest of this touch wherever the finger goes. See `Node::takeFocus`.
    std::shared_ptr<Node>& focus;

    bool began() const { return phase == TouchPhase::began; }
    bool moved() const { return phase == TouchPhase::moved; }
    bool ended() const { return phase == TouchPhase::ended; }
    /// Ended or cancelled.
    bool over() const { return !began() && !moved(); }
};

/// A touch that ended where it began. It arrives at once: a double tap is a tap of count 1, then one of count 2.
struct Tap {
    Vec position;
    int count = 1;
};

enum class Key { back, volumeUp, volumeDown, other };
enum class KeyPhase { down, up };

struct KeyEvent {
    Key key = Key::other;
    KeyPhase phase = KeyPhase::down;
};

enum class SystemEvent { start, suspend, resume, exit };

} // namespace pellumire
