/*
 * Handles a node's place in the tree, its removal and its touch handlers. Removal detaches the
 * node, marks it and then calls the virtual release(), through which a group removes its children
 * as well.
 */
#include "engine/node.h"

#include "engine/group.h"

#include <algorithm>

namespace pellumire {

void Node::toFront() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, shared_from_this());
    // Moves the node to the end and keeps the others in order: B in A, B, C gives A, C, B.
    std::rotate(place, place + 1, siblings.end());
}

void Node::remove() {
    // The parent's list may hold the last other reference, so this one keeps the node alive until
    // release() is done.
    const auto self = shared_from_this();
    leaveParent();
    removed_ = true;
    release();
}

void Node::release() {
    touchHandler_ = nullptr;
    tapHandler_ = nullptr;
}

void Node::leaveParent() {
    if (parent_ != nullptr) std::erase(parent_->children_, shared_from_this());
    parent_ = nullptr;
}

Transform Node::toContent() const {
    return parent_ != nullptr ? parent_->toContent() * toParent() : toParent();
}

Rect Node::localBounds() const {
    const auto [width, height] = size();
    return {-anchor.x * width, -anchor.y * height, (1 - anchor.x) * width, (1 - anchor.y) * height};
}

void Node::onTouch(TouchHandler handler) {
    // Handlers are refused after removal, since release() has already run and would not clear
    // them; one that captures a handle to its own node would keep it alive.
    if (!removed_) touchHandler_ = std::move(handler);
}

void Node::onTap(TapHandler handler) {
    if (!removed_) tapHandler_ = std::move(handler);
}

void Node::onPhase(TouchPhase phase, std::function<void()> action) {
    onTouch([phase, action = std::move(action)](const Touch& touch) {
        if (touch.phase == phase) action();
        return true;
    });
}

void Node::blockTouches() {
    onTouch([](const Touch&) { return true; });
}

void Node::findHits(Vec point, std::vector<std::shared_ptr<Node>>& hits) {
    if (touchable() && contains(toParent().undo(point))) hits.push_back(shared_from_this());
}

} // namespace pellumire
