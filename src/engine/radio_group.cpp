#include "engine/radio_group.h"

namespace pellumire {

Ref<Sprite> RadioGroup::add(RadioDef def) {
    auto radio = parent_.addSprite(sheet_, {{.name = "off", .start = 1}, {.name = "on", .start = 2}}, {.at = def.at});
    if (def.on) radio->setSequence("on");
    switches_->push_back(radio);

    radio->onTouch([radio, switches = switches_, def = std::move(def)](const Touch& touch) {
        if (touch.began()) {
            radio->takeFocus(touch);
            if (def.onPress) def.onPress(radio->sequence() == "on");
        } else if (touch.ended() && radio->hasFocus(touch)) {
            for (const auto& other : *switches) other->setSequence(other == radio ? "on" : "off");
            if (def.onRelease) def.onRelease();
        }
        return true;
    });
    return radio;
}

} // namespace pellumire
