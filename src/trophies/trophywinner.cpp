/*
 * Offers two ways on from an award. Either button writes its choice to the settings and hides the
 * overlay, and the hiding passes that choice on to the parent scene.
 */
#include "trophies/scenes.h"
#include "ui/button.h"
#include "ui/hide_rule.h"

namespace pellumire::trophies {
namespace {

/// The award's overlay: two buttons under the spinning trophy, which belongs to the menu behind.
class TrophyWinner final : public AppScene {
public:
    explicit TrophyWinner(App& app) : AppScene(app) {
        app.setDebugMode();
        // Clears the choice of an earlier award, so an overlay that hides without an answer
        // reports false.
        settings().goToTrophies = false;
        addChoice("Done", -350, palette::red, palette::darkRed, false);
        addChoice("Trophies", 350, palette::green, palette::darkGreen, true);
    }

private:
    void addChoice(const std::string& label, float offset, Color fill, Color border, bool goToTrophies) {
        const auto answer = [this, goToTrophies] {
            // Must be set before hideOverlay, because willHide reads it to make its report.
            settings().goToTrophies = goToTrophies;
            scenes().hideOverlay();
        };
        addBoxButton(*this, view(),
                     {.label = label,
                      .size = {160, 80},
                      .at = {centre().x + offset, corner().y - 5},
                      .fill = fill,
                      .border = border,
                      .feedback = Feedback::flash},
                     {.trigger = Trigger::release, .time = 75ms, .action = answer});
    }

    void willHide() override {
        // Only exclusive presses reach the answer, so once one button is pending the other can no
        // longer change the choice.
        silenceChannels(*this, {.report = true});
        scenes().reportToParent(settings().goToTrophies == true);
    }
};

} // namespace

SceneFactory trophyWinner() {
    return sceneOf<TrophyWinner>();
}

} // namespace pellumire::trophies
