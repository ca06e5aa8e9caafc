#pragma once

#include "ui/button.h"

namespace pellumire {

struct LevelButtonDef {
    /// Which of the six colours, from 1.
    int colour = 1;
    /// One line in the middle, or two, one above the other.
    std::string label;
    std::string secondLabel;
    float labelSize = 45;
    Vec at;
    float glowAlpha = 1;
    float lockedAlpha = 0.2F;
};

/// A square button on a game's menu. While it is locked it is faint and takes no touches.
class LevelButton {
public:
    LevelButton(AppScene& scene, Group& parent, const LevelButtonDef& def, Press press);

    void setLocked(bool locked) const { group->alpha = locked ? lockedAlpha_ : 1; }

    Ref<Group> group;
    Ref<Image> picture;

private:
    float lockedAlpha_;
};

} // namespace pellumire
