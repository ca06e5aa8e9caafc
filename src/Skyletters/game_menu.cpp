/*
 * Builds the meadow, a row of level buttons and a back button, for menus that derive from it. The
 * buttons all get their action from one helper, which saves first if the menu asks for it and then
 * opens a scene. The buttons are made in level order, and checklevel counts on that order to tell
 * which to lock.
 */
#include "Skyletters/game_menu.h"

#include "Skyletters/scenes.h"
#include "Skyletters/sounds.h"

namespace pellumire::skyletters {

GameMenu::GameMenu(App& app, const GameMenuDef& def) : AppScene(app) {
    meadow.addTo(view(), centre().x);
    strips_.emplace(view(), grass);

    // The flag is copied because the presses outlive the constructor, and def need not.
    const auto opening = [this, saves = def.saves](const std::string& scene) {
        return sparingCrash(*this, [this, saves, scene] {
            if (saves) save();
            scenes().open(scene);
        });
    };
    for (int number = 1; number <= flyingLevelCount; ++number) {
        // The row is centred: level 1 stands at -375, level 6 at -375 + 150 * 5 = 375.
        const Vec at = centre() + Vec{-375 + 150 * static_cast<float>(number - 1), def.rowY};
        levels_.emplace_back(
            *this, view(),
            LevelButtonDef{.colour = number, .label = "Level", .secondLabel = std::to_string(number), .at = at},
            opening(levelScene(number)));
    }
    Press leaving = opening("alphabetmenu");
    leaving.time = 150ms;
    leaving.actionDelay = 100ms;
    back_ = addBackButton(*this, view(), leaving);
}

void GameMenu::discardLevels() {
    for (int number = 1; number <= flyingLevelCount; ++number) scenes().remove(levelScene(number));
}

void GameMenu::checklevel() {
    int number = 0;
    // The count goes up before it is compared, so the first button is level 1. With flyingLevel at
    // 3, levels 1 to 3 are open and 4 to 6 locked.
    for (const LevelButton& button : levels_) button.setLocked(++number > settings().flyingLevel);
}

std::vector<Ref<Node>> GameMenu::controls() const {
    std::vector<Ref<Node>> nodes{back_.group};
    for (const LevelButton& button : levels_) nodes.emplace_back(button.picture);
    return nodes;
}

} // namespace pellumire::skyletters
