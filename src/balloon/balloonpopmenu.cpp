/*
 * Builds the balloon game's level menu and refreshes it on each visit. The constructor lays out
 * the title, level buttons and reward shortcuts once; willShow then works out the locks from the
 * settings and checks for trophies, and didShow discards the game and reward scenes left from
 * earlier play. Pressing a level stores it as the current one and opens its scene.
 */
#include "balloon/scenes.h"
#include "trophies/award.h"
#include "ui/background.h"
#include "ui/hide_rule.h"
#include "ui/level_button.h"

#include <array>

namespace pellumire::balloon {
namespace {

constexpr float titleBob = 10;
constexpr std::array<Vec, balloonLevelCount> buttonPlaces{
    {{-375, 75}, {-225, 75}, {-75, 75}, {75, 75}, {225, 75}, {375, 75}, {0, 250}}};
constexpr std::array<Vec, balloonLevelCount> shortcutPlaces{
    {{-357, -50}, {-225, -50}, {-75, -50}, {75, -50}, {225, -50}, {357, -50}, {0, -150}}};

/// Six levels in a row, each opened by the one before, and a bonus level that stays unseen until it is earned.
class Menu final : public AppScene {
public:
    explicit Menu(App& app) : AppScene(app) {
        app.setDebugMode();
        addBackground(*this, skyPicture);
        title_ = view().addGroup();
        title_->addText("Burstaroo!", {.size = 90, .at = centre() + Vec{-35, -200}, .color = palette::steelBlue});
        title_->addImage("assets/images/balloon_red.png",
                         {.size = {341, 443}, .at = centre() + Vec{250, -200}, .scale = 0.5F});
        const Button back =
            addBackButton(*this, view(), {.time = 105ms, .action = [this] { scenes().open("alphabetmenu"); }});
        // Placed at the centre, so shortcut places are used as they are, whereas addLevelButton
        // adds the centre itself.
        shortcuts_ = view().addGroup({.at = centre()});
        for (std::size_t index = 0; index < buttonPlaces.size(); ++index) {
            // Index 0 is level 1, so the last place in each table belongs to the highest level.
            // The buttons' order here is what willShow relies on to number them.
            const Level& level = levelNumbered(static_cast<int>(index) + 1);
            addLevelButton(level, buttonPlaces[index]);
            addShortcut(level, shortcutPlaces[index]);
        }
        // Held in an optional because it can be made only once the back button exists, whose group
        // it takes as a control.
        award_.emplace(
            *this, AwardDef{.checkOrder = {Trophy::ballooncomplete, Trophy::balloonlevel5}, .controls = {back.group}});
        markBuilt(tracking().balloonpopmenucreated);
    }

private:
    void addLevelButton(const Level& level, Vec place) {
        // Starts as the bonus level's look, where a locked alpha of 0 makes the button invisible.
        LevelButtonDef look{.colour = 4, .label = "Bonus", .secondLabel = "Level", .lockedAlpha = 0};
        if (level.number != bonusLevel)
            look = {.colour = level.number, .label = "Level", .secondLabel = std::to_string(level.number)};
        look.at = centre() + place;
        look.glowAlpha = 0.75F;
        // Both handlers keep a reference to the level, which must therefore outlive this menu.
        const auto choose = [this, &level] {
            settings().popcurrentLevel = level.value;
            save();
        };
        buttons_.emplace_back(*this, view(), look,
                              Press{.onPress = choose, .action = [this, &level] { scenes().open(level.scene.name); }});
    }

    void addShortcut(const Level& level, Vec place) {
        constexpr Color darkBlue{0, 0, 0.5F};
        shortcuts_->addText(std::to_string(level.number), {.size = 90, .at = place, .color = darkBlue, .alpha = 0.5F})
            ->onPress([this, &level] {
                audio().play(sfx().menuchange, channel::button);
                scenes().open(rewardScene(level.number));
            });
    }

    void willShow() override {
        int level = 0;
        // The count goes up before use, so the first button is tested as level 1. Testing on each
        // visit lets a level won since the last one open up.
        for (const LevelButton& button : buttons_) button.setLocked(!isOpen(++level, settings()));
        visit().alternate(title_, {.time = 400ms, .y = titleBob}, {.time = 400ms, .y = -titleBob});
        award_->check();
    }

    void didShow() override {
        // Plays only on return from one of the two game scenes, not from a reward or another menu.
        if (scenes().previous() == balloonpop.name || scenes().previous() == balloonpop2.name)
            audio().play(sfx().menuchange, channel::button);
        // Read again on each visit, since the flag can change while the menu stays built.
        shortcuts_->visible = tracking().wemblepushed;
        // Games and rewards never reset themselves: each visit builds them afresh.
        for (int level = 1; level <= balloonLevelCount; ++level) {
            scenes().remove(levelNumbered(level).scene.name);
            scenes().remove(rewardScene(level));
        }
    }

    void willHide() override {
        // The bob may stop at any height, so the title is put back to one end of its swing for the
        // next visit.
        title_->position.y = titleBob;
        silenceChannels(*this);
        award_->clear();
    }

    Ref<Group> title_;
    Ref<Group> shortcuts_;
    std::vector<LevelButton> buttons_;
    std::optional<Award> award_;
};

} // namespace

SceneFactory menu() {
    return sceneOf<Menu>();
}

} // namespace pellumire::balloon
