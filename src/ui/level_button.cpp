/*
 * Assembles a menu button from a picture, one or two lines of text and a glow, with the group's
 * alpha as the only record of the lock.
 */
#include "ui/level_button.h"

namespace pellumire {
namespace {

constexpr Size buttonSize{132, 132};
constexpr float lineOffset = 25;

} // namespace

LevelButton::LevelButton(AppScene& scene, Group& parent, const LevelButtonDef& def, Press press)
    : group(parent.addGroup({.at = def.at})),
      picture(group->addImage("Skyletters/assets/images/level" + std::to_string(def.colour) + "_btn.png",
                              {.size = buttonSize})),
      lockedAlpha_(def.lockedAlpha) {
    if (def.secondLabel.empty()) {
        group->addText(def.label, {.size = def.labelSize});
    } else {
        group->addText(def.label, {.size = def.labelSize, .at = {0, -lineOffset}});
        group->addText(def.secondLabel, {.size = def.labelSize, .at = {0, lineOffset}});
    }
    const auto glow =
        group->addImage("Skyletters/assets/images/level_btnglow.png", {.size = buttonSize, .alpha = def.glowAlpha});
    // Replaces any enabled test in the caller's press. The comparison can be exact because
    // setLocked(false) writes 1 itself; lockedAlpha has to differ from 1, or a locked button would
    // still answer.
    press.enabled = [whole = group] { return whole->alpha == 1; };
    wireButton(scene, picture, {glow, Feedback::glow}, std::move(press));
}

} // namespace pellumire
