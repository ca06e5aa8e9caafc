#pragma once

#include "ui/button.h"

namespace pellumire {

struct QuitDialogDef {
    float titleSize = 75;
    /// The places are from the panel's centre.
    Vec titleAt{0, -130};
    float questionSize = 45;
    Vec questionAt;
    float labelSize = 45;
    Vec playAt{-100, 120};
    Vec quitAt{100, 120};
    Color playBorder = white;
    Color quitBorder = white;
    /// The dialog has hidden itself by the time either action runs.
    Press play;
    Press quit;
};

/// The hidden dialog that a game shows while it is paused: "Quit?", "Are you sure?", "Play" and "Quit".
Ref<Group> addQuitDialog(AppScene& scene, const QuitDialogDef& def);

} // namespace pellumire
