#pragma once

#include "engine/color.h"
#include "engine/events.h"
#include "engine/geometry.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace pellumire {

class Group;
class Sprite;
struct Frame;

/// A handle to a node. It tests false once the node is removed, and stays safe to use even then.
template <class Kind> class Ref {
public:
    Ref() = default;
    explicit Ref(std::shared_ptr<Kind> node) : node_(std::move(node)) {}
    template <std::derived_from<Kind> Other> Ref(const Ref<Other>& other) : node_(other.node_) {}

    Kind* operator->() const { return node_.get(); }
    Kind& operator*() const { return *node_; }
    explicit operator bool() const { return node_ && !node_->removed(); }
    bool operator==(const Ref&) const = default;

private:
    template <class> friend class Ref;
    std::shared_ptr<Kind> node_;
};

/// Anything in the display tree. Its look is plain data: set a field, and the next frame shows it.
class Node : public std::enable_shared_from_this<Node> {
public:
    /// Gives true to consume the touch, false to pass it on to what lies behind.
    using TouchHandler = std::function<bool(const Touch&)>;
    using TapHandler = std::function<void(Tap)>;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    /// Where the anchor stands, in the parent's coordinates.
    Vec position;
    Vec scale{1, 1};
    /// Clockwise, in degrees.
    float rotation = 0;
    /// The point that the node stands on and turns about, as a fraction of its size. A group has none.
    Vec anchor{0.5F, 0.5F};
    float alpha = 1;
    /// The colour of a text, the fill of a shape, the tint of a picture.
    Color color = white;
    bool visible = true;
    /// Takes touches even while hidden or clear. Nothing inside a hidden group does.
    bool hitTestable = false;

    void show() { visible = true; }
    void hide() { visible = false; }
    void setScale(float factor) { scale = {factor, factor}; }
    void toFront();

    /// Takes the node out for good, with its children, handlers, transitions and body.
    void remove();
    bool removed() const { return removed_; }

    /// Before scaling and turning.
    virtual Size size() const = 0;
    /// From the node's own coordinates to those of the content area.
    Transform toContent() const;
    /// In the content area.
    Rect bounds() const { return toContent()(localBounds()); }

    /// A node has one touch handler; `nullptr` detaches it. A group's handler hears its children's touches.
    void onTouch(TouchHandler handler);
    /// A touch handler that consumes every phase and acts when a finger comes down on the node.
    void onPress(std::function<void()> action) { onPhase(TouchPhase::began, std::move(action)); }
    /// A touch handler that consumes every phase and acts when a finger lifts from the node.
    void onRelease(std::function<void()> action) { onPhase(TouchPhase::ended, std::move(action)); }
    /// Lets no touch or tap through to what lies behind.
    void blockTouches();
    void onTap(TapHandler handler);

    /// From now on this touch comes to this node alone, until the finger lifts.
    void takeFocus(const Touch& touch) { touch.focus = shared_from_this(); }
    bool hasFocus(const Touch& touch) const { return touch.focus.get() == this; }

protected:
    /// What a node inherits from the groups around it.
    struct Inherited {
        Transform transform;
        float alpha = 1;

        bool shown() const { return alpha > 0; }
    };

    Rect localBounds() const;
    virtual bool contains(Vec local) const { return localBounds().contains(local); }
    /// Adds the node to the frame. `look` already holds its own placing and opacity.
    virtual void compose(Frame& frame, const Inherited& look) const = 0;
    /// Lets go of everything that could hold a handle to this node.
    virtual void release();

private:
    friend class Group;
    friend class TouchDispatcher;

    Transform toParent() const { return Transform::placing(position, scale, rotation); }
    bool touchable() const { return !removed_ && (hitTestable || (visible && alpha > 0)); }
    void onPhase(TouchPhase phase, std::function<void()> action);
    void leaveParent();
    /// Adds the nodes under a point in the parent's coordinates, front to back, each before its groups.
    virtual void findHits(Vec point, std::vector<std::shared_ptr<Node>>& hits);
    virtual void findSprites(std::vector<std::shared_ptr<Sprite>>&) {}

    Group* parent_ = nullptr;
    bool removed_ = false;
    TouchHandler touchHandler_;
    TapHandler tapHandler_;
};

} // namespace pellumire
