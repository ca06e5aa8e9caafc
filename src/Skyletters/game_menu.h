#pragma once

#include "Skyletters/scenery.h"
#include "ui/level_button.h"

namespace pellumire::skyletters {

struct GameMenuDef {
    /// Of the level buttons, from the middle of the screen.
    float rowY = 0;
    /// Every button saves the settings before it acts.
    bool saves = false;
};

/// What the title and the results share: the meadow, the row of six levels and the way back to the games menu.
class GameMenu : public AppScene {
protected:
    GameMenu(App& app, const GameMenuDef& def);

    /// So that the next run starts in a level that is built anew.
    void discardLevels();
    /// Lights the levels that are unlocked.
    void checklevel();
    /// The back button and the pictures of the level buttons.
    std::vector<Ref<Node>> controls() const;
    Strips& strips() { return *strips_; }

private:
    std::optional<Strips> strips_;
    std::vector<LevelButton> levels_;
    Button back_;
};

} // namespace pellumire::skyletters
