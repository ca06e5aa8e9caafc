#pragma once

#include "engine/group.h"
#include "engine/scope.h"

namespace pellumire {

/// A strip that a finger drags and flings sideways. It is meant to span the screen, so it clips nothing.
class ScrollView {
public:
    /// `area` is where it takes touches, in the parent's coordinates; the content's origin starts at its top left.
    ScrollView(Group& parent, Scope& owner, Rect area);

    Group& content() const { return *content_; }
    /// How far right of the area's left edge the content's origin stands; negative once scrolled.
    float offset() const { return content_->position.x; }
    /// The strip stops at these offsets.
    void setLimits(float lowest, float highest);
    void scrollTo(float offset, Duration time = {});

    /// Takes over a touch that began on something in the content, which hears no more of it.
    void takeTouch(const Touch& touch);

private:
    void follow(const Touch& touch);
    void moveTo(float offset);
    void measureSpeed();
    void coast();

    Scope motion_;
    Ref<Node> surface_;
    Ref<Group> content_;
    float lowest_ = 0;
    float highest_ = 0;
    /// The last finger to come down drags the strip.
    FingerId finger_ = 0;
    float grip_ = 0;
    float lastOffset_ = 0;
    /// In units a step.
    float speed_ = 0;
};

} // namespace pellumire
