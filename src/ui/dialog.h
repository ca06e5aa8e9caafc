#pragma once

#include "app/app_scene.h"
#include "ui/palette.h"

namespace pellumire {

struct PanelDef {
    Size size{780, 500};
    Color fill = black.faded(0.8F);
    Color border = palette::lightGrey.faded(0.8F);
};

/// The dark panel as it looks over a light page, for a question that the page must not read through.
inline constexpr PanelDef solidDarkPanel{.fill = Color::grey(0.2F), .border = Color::grey(0.76F)};

/// A rounded panel around the parent's origin. It takes every touch that lands on it.
Ref<Shape> addPanel(Group& parent, const PanelDef& def = {});

/// A hidden group in the centre of the scene. While it shows, it keeps every touch from what lies behind.
Ref<Group> addTouchBlocker(AppScene& scene);

/// A touch blocker with a panel in it. Its texts and buttons are placed from the panel's centre.
Ref<Group> addDialog(AppScene& scene, const PanelDef& panel = {});

} // namespace pellumire
