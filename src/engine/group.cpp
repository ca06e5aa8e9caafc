/*
 * Keeps the display tree and walks it for drawing, touches and sprite steps. The add methods all
 * end in insert(), which keeps a child's parent pointer and the parent's list in agreement.
 * Drawing goes down the tree with the transform and opacity gathered so far, while a hit test
 * carries the point down through the inverse of each group's map. The order of the list is the
 * order of depth, with the last child in front.
 */
#include "engine/group.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace pellumire {

template <class Kind, class... Arguments> Ref<Kind> Group::add(Arguments&&... arguments) {
    Ref<Kind> node{std::make_shared<Kind>(std::forward<Arguments>(arguments)...)};
    insert(node);
    return node;
}

Ref<Group> Group::addGroup(const GroupDef& def) {
    auto group = add<Group>(assets_);
    group->position = def.at;
    group->visible = def.visible;
    return group;
}

Ref<Image> Group::addImage(const std::string& path, const ImageDef& def) {
    return add<Image>(assets_, path, def);
}

Ref<Sprite> Group::addSprite(const Sheet& sheet, const std::vector<Sequence>& sequences, const ImageDef& def) {
    return add<Sprite>(assets_, sheet, sequences, def);
}

Ref<Text> Group::addText(std::string text, const TextDef& def) {
    return add<Text>(assets_.typeface(), std::move(text), def);
}

Ref<Shape> Group::addRectangle(const RectangleDef& def) {
    return add<Shape>(def);
}

Ref<Shape> Group::addPolygon(std::vector<Vec> corners) {
    const Vec centre = Rect::enclosing(corners).centre();
    // The corners become relative to the centre of their bounding rectangle, which then serves as
    // the position. Corners (0, 0), (10, 0) and (10, 20) give the centre (5, 10) and the local
    // corners (-5, -10), (5, -10) and (5, 10).
    for (Vec& corner : corners) corner = corner - centre;
    auto polygon = add<Shape>(std::move(corners));
    polygon->position = centre;
    return polygon;
}

Ref<Shape> Group::addHitArea(const HitAreaDef& def) {
    auto area = addRectangle({.size = def.size, .at = def.at, .visible = false});
    area->hitTestable = true;
    return area;
}

void Group::insert(const Ref<Node>& node) {
    if (!node) return;
    // A removed group takes nothing in: the node is removed too, or it would hang in a tree that
    // is already torn down.
    if (removed()) {
        node->remove();
        return;
    }
    node->leaveParent();
    node->parent_ = this;
    children_.push_back(node->shared_from_this());
}

void Group::removeChildren() {
    // The list is emptied first, because remove() erases the child from its parent's list and
    // would otherwise upset this loop.
    for (const auto& child : std::exchange(children_, {})) child->remove();
}

int Group::population() const {
    int count = 0;
    for (const auto& child : children_) {
        const auto* group = dynamic_cast<const Group*>(child.get());
        count += 1 + (group != nullptr ? group->population() : 0);
    }
    return count;
}

void Group::release() {
    Node::release();
    removeChildren();
}

void Group::composeInto(Frame& frame) const {
    composeNode(*this, frame, {});
}

void Group::composeNode(const Node& node, Frame& frame, const Inherited& around) {
    // A hidden node is still composed, but with opacity 0. That passes down by multiplication, so
    // everything below it counts as hidden too.
    node.compose(frame, {around.transform * node.toParent(), node.visible ? around.alpha * node.alpha : 0});
}

void Group::compose(Frame& frame, const Inherited& look) const {
    // A hidden child adds only pictures to decode ahead, so it may come after the shown ones. The nearest to a shown
    // child come first, and of two as near the one after it: a book's next page, and then the one before.
    std::vector<std::size_t> shown;
    std::vector<std::pair<std::size_t, std::size_t>> hidden;
    for (std::size_t index = 0; index < children_.size(); ++index) {
        const Node& child = *children_[index];
        if (child.visible && look.alpha * child.alpha > 0) {
            composeNode(child, frame, look);
            shown.push_back(index);
        } else {
            hidden.emplace_back(0, index);
        }
    }
    for (auto& [nearness, index] : hidden) {
        const auto after = std::ranges::lower_bound(shown, index);
        const std::size_t ahead = after != shown.end() ? *after - index : children_.size();
        const std::size_t behind = after != shown.begin() ? index - *std::prev(after) : children_.size();
        // Even numbers stand for children after a shown one, odd for those before. With five
        // children and only index 2 shown, indices 3, 1, 4 and 0 get 2, 3, 4 and 5, and are
        // composed in that order. If none is shown, all tie and the stable sort keeps the list's
        // order.
        nearness = std::min(2 * behind, 2 * ahead + 1);
    }
    std::ranges::stable_sort(hidden, {}, &std::pair<std::size_t, std::size_t>::first);
    for (const auto& [nearness, index] : hidden) composeNode(*children_[index], frame, look);
}

std::vector<std::shared_ptr<Node>> Group::hitsAt(Vec point) {
    std::vector<std::shared_ptr<Node>> hits;
    findHits(point, hits);
    return hits;
}

void Group::findHits(Vec point, std::vector<std::shared_ptr<Node>>& hits) {
    if (!touchable()) return;
    const Vec local = toParent().undo(point);
    const std::size_t before = hits.size();
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) (*child)->findHits(local, hits);
    // The list is shared by the whole walk, so only its growth tells whether a child here was hit.
    // A group has no area of its own and joins after its children.
    if (hits.size() > before) hits.push_back(shared_from_this());
}

void Group::stepSprites() {
    // All sprites are gathered before the first one steps, and are held by shared pointers, so a
    // change to the tree during a step cannot break the walk.
    std::vector<std::shared_ptr<Sprite>> sprites;
    findSprites(sprites);
    for (const auto& sprite : sprites) sprite->step();
}

void Group::findSprites(std::vector<std::shared_ptr<Sprite>>& sprites) {
    for (const auto& child : children_) child->findSprites(sprites);
}

} // namespace pellumire
