#pragma once

#include "engine/group.h"

namespace pellumire {

struct RadioDef {
    Vec at;
    bool on = false;
    /// When a finger comes down on the switch; it is told whether the switch is on.
    std::function<void(bool on)> onPress;
    /// When that finger lifts, after the switch has turned on; also if it was on already.
    std::function<void()> onRelease;
};

/// Switches of which one turns the others off. They live as long as their parent; the group need not be kept.
class RadioGroup {
public:
    /// Frame 1 of the sheet shows a switch off, frame 2 on.
    RadioGroup(Group& parent, Sheet sheet) : parent_(parent), sheet_(std::move(sheet)) {}

    Ref<Sprite> add(RadioDef def);

private:
    Group& parent_;
    Sheet sheet_;
    std::shared_ptr<std::vector<Ref<Sprite>>> switches_ = std::make_shared<std::vector<Ref<Sprite>>>();
};

} // namespace pellumire
