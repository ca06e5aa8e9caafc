/*
 * Lays out nine level buttons, locks those the child has not reached and starts the memory game at
 * the level pressed. The constructor adds the buttons in level order, so a button's index in
 * buttons_ is also the number of the level before it. didShow() uses that index to read the saved
 * record afresh at each showing, and then checks for a trophy. A press stores the chosen level in
 * the settings, and its action opens the game scene.
 */
#include "memory/scenes.h"
#include "trophies/award.h"
#include "ui/background.h"
#include "ui/hide_rule.h"
#include "ui/level_button.h"

#include <array>

namespace pellumire::memory {
namespace {

constexpr int levelsInRow = 3;
constexpr int firstRowColour = 4;
constexpr std::array<Vec, memoryLevelCount> buttonPlaces{
    {{15, -190}, {210, -190}, {385, -190}, {15, 0}, {210, 0}, {385, 0}, {20, 200}, {210, 200}, {390, 200}}};

/// Three rows of three levels, each opened by the one before.
class Menu final : public AppScene {
public:
    explicit Menu(App& app) : AppScene(app) {
        app.setDebugMode();
        addBackground(*this, "assets/images/bgbrown2.jpg");
        view().addImage("assets/images/matchbg.png", {.size = fullPageSize, .at = centre()});
        const Button back =
            addBackButton(*this, view(), {.time = 105ms, .action = [this] { scenes().open("alphabetmenu"); }});
        for (const Vec place : buttonPlaces) addLevelButton(place);
        award_.emplace(*this, AwardDef{.checkOrder = {Trophy::concentrationLevel1Hard, Trophy::concentration},
                                       .controls = {back.group},
                                       .nothingDueLine = "no new trophy"});
    }

private:
    void addLevelButton(Vec place) {
        // Read before the button is added, so it counts the levels before this one. The sixth
        // button gets 5: colour 4 + 5 / 3 = 5, label 5 % 3 + 1 = 3, and a press picks level 6.
        const int before = static_cast<int>(buttons_.size());
        buttons_.emplace_back(*this, view(),
                              LevelButtonDef{.colour = firstRowColour + before / levelsInRow,
                                             .label = std::to_string(before % levelsInRow + 1),
                                             .labelSize = 75,
                                             .at = centre() + place,
                                             .lockedAlpha = 0.25F},
                              Press{.onPress = [this, before] { settings().concgamecurrentLevel = before + 1; },
                                    .action = [this] { scenes().open("gameconc"); }});
    }

    void didShow() override {
        int before = 0;
        for (const LevelButton& button : buttons_) {
            // The first level stays open whatever the record says. The button at index 3, which is
            // level 4, waits for level 3.
            button.setLocked(before > 0 && settings().concgamelevelsComplete[before] != true);
            ++before;
        }
        award_->check();
    }

    void willHide() override {
        silenceChannels(*this);
        award_->clear();
    }

    std::vector<LevelButton> buttons_;
    std::optional<Award> award_;
};

} // namespace

SceneFactory menu() {
    return sceneOf<Menu>();
}

} // namespace pellumire::memory
