/*
 * Shows the title scene of the flying game. The constructor lays out two lines of text and a
 * flapping bug as one block, and each showing then clears away the results and the levels and sets
 * the block bobbing.
 */
#include "Skyletters/game_menu.h"
#include "Skyletters/scenes.h"
#include "ui/hide_rule.h"

namespace pellumire::skyletters {
namespace {

constexpr Look flappingBug{"bug.png", {160, 126}, 2, 500ms};

/// The game's front door: its name bobs over the row of levels.
class Title final : public GameMenu {
public:
    explicit Title(App& app) : GameMenu(app, {.rowY = 15}), block_(view().addGroup({.at = centre() - Vec{0, 180}})) {
        const auto content = block_->addGroup();
        const auto bug = addLook(*content, flappingBug, {.at = {280, 0}});
        const auto addLine = [&](const char* line, float y) {
            return content->addText(line, {.size = 100, .at = {0, y}, .color = {0.2F, 0.6F, 0}})->size().width;
        };
        // The lines are taken as centred on x 0 and the bug on 280. With a wider line of 400 and a
        // bug of 160, the edges are -200 and 360, so the content moves by -80 to centre the whole.
        const float upper = addLine("Zoomy", -50);
        const float left = -std::max(upper, addLine("Letters", 50)) / 2;
        const float right = bug->position.x + bug->size().width / 2;
        content->position.x = -(left + right) / 2;
    }

private:
    void willShow() override {
        scenes().remove(resultsScene);
        discardLevels();
        strips().scroll(visit(), [this](const Image& strip) {
            log("platform2 width is" + std::to_string(static_cast<int>(strip.size().width)));
        });
        log("Started checklevel");
        log("flyingLevel is " + std::to_string(settings().flyingLevel));
        log("Started level1btn event listener");
        checklevel();
        // The first height is the one that the constructor gave the block, so the bob spans the 15
        // units above it.
        visit().alternate(block_, {.time = 400ms, .y = centre().y - 180}, {.time = 400ms, .y = centre().y - 195});
    }

    void willHide() override { silenceChannels(*this); }

    Ref<Group> block_;
};

} // namespace

SceneFactory title() {
    return sceneOf<Title>();
}

} // namespace pellumire::skyletters
