/*
 * Builds switches that share one list of sprites, so that lifting a finger turns its own switch on
 * and the others off. The touch handlers copy the pointer to that list and never refer to the
 * group object.
 */
#include "engine/radio_group.h"

#include <algorithm>

namespace pellumire {
namespace {

/// Switches may stand closer together than their pictures are wide. Where two overlap, the nearer one is meant.
bool meansAnother(Vec finger, const Sprite& radio, const std::vector<Ref<Sprite>>& switches) {
    const float distance = length(finger - radio.bounds().centre());
    return std::ranges::any_of(switches, [&](const Ref<Sprite>& other) {
        return other->bounds().contains(finger) && length(finger - other->bounds().centre()) < distance;
    });
}

} // namespace

Ref<Sprite> RadioGroup::add(RadioDef def) {
    auto radio = parent_.addSprite(sheet_, {{.name = "off", .start = 1}, {.name = "on", .start = 2}}, {.at = def.at});
    if (def.on) radio->setSequence("on");
    switches_->push_back(radio);

    radio->onTouch([radio, switches = switches_, def = std::move(def)](const Touch& touch) {
        if (touch.began()) {
            // Declining before taking focus leaves the touch unconsumed for the nearer switch.
            if (meansAnother(touch.position, *radio, *switches)) return false;
            radio->takeFocus(touch);
            if (def.onPress) def.onPress(radio->sequence() == "on");
        } else if (touch.ended() && radio->hasFocus(touch)) {
            // The list is read at release, so switches added after this one are turned off too.
            for (const auto& other : *switches) other->setSequence(other == radio ? "on" : "off");
            if (def.onRelease) def.onRelease();
        }
        return true;
    });
    return radio;
}

} // namespace pellumire
