/*
 * Stacks a dialog from a hidden, centred group, a hit area that blocks touches and, added after
 * it, the panel; callers add their own texts and buttons to the returned group.
 */
#include "ui/dialog.h"

namespace pellumire {

Ref<Shape> addPanel(Group& parent, const PanelDef& def) {
    auto panel =
        parent.addRectangle({.size = def.size, .radius = 20, .fill = def.fill, .border = def.border, .borderWidth = 5});
    panel->blockTouches();
    return panel;
}

Ref<Group> addTouchBlocker(AppScene& scene) {
    // Centred on the group, this reaches 5'000 each way.
    constexpr Size anyScreen{10'000, 10'000};
    auto dialog = scene.view().addGroup({.at = scene.centre(), .visible = false});
    dialog->addHitArea({.size = anyScreen})->blockTouches();
    return dialog;
}

Ref<Group> addDialog(AppScene& scene, const PanelDef& panel) {
    auto dialog = addTouchBlocker(scene);
    addPanel(*dialog, panel);
    return dialog;
}

} // namespace pellumire
