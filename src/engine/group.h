#pragma once

#include "engine/image.h"
#include "engine/shape.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace pellumire {

struct GroupDef {
    Vec at;
    bool visible = true;
};

struct HitAreaDef {
    Size size;
    Vec at;
};

/// Nodes that move, fade and hide together. What is added later is drawn in front.
class Group final : public Node {
public:
    explicit Group(Assets& assets) : assets_(assets) {}

    Ref<Group> addGroup(const GroupDef& def = {});
    Ref<Image> addImage(const std::string& path, const ImageDef& def);
    Ref<Sprite> addSprite(const Sheet& sheet, const std::vector<Sequence>& sequences, const ImageDef& def = {});
    Ref<Text> addText(std::string text, const TextDef& def);
    Ref<Shape> addRectangle(const RectangleDef& def);
    /// A convex polygon, with its corners in this group's coordinates.
    Ref<Shape> addPolygon(std::vector<Vec> corners);
    /// A rectangle that is never drawn but takes touches for as long as it is `hitTestable`.
    Ref<Shape> addHitArea(const HitAreaDef& def);

    /// Moves a node here from another group, to the front.
    void insert(const Ref<Node>& node);
    void removeChildren();
    /// How many nodes the group holds, at any depth.
    int population() const;

    Size size() const override { return {}; }

    /// The three things that are asked of a tree's root.
    void composeInto(Frame& frame) const;
    std::vector<std::shared_ptr<Node>> hitsAt(Vec point);
    void stepSprites();

private:
    friend class Node;

    template <class Kind, class... Arguments> Ref<Kind> add(Arguments&&... arguments);
    static void composeNode(const Node& node, Frame& frame, const Inherited& around);

    void compose(Frame& frame, const Inherited& look) const override;
    void release() override;
    void findHits(Vec point, std::vector<std::shared_ptr<Node>>& hits) override;
    void findSprites(std::vector<std::shared_ptr<Sprite>>& sprites) override;

    Assets& assets_;
    std::vector<std::shared_ptr<Node>> children_;
};

} // namespace pellumire
