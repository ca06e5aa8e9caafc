/*
 * Shows four clouds that open the song menu, the balloon menu, the flying game and the memory
 * game. Three are wired once, when the scene is built; the balloon cloud is wired at each showing,
 * because its press depends on whether the balloon menu already exists. Coming back from the song
 * menu also removes the song scenes that were built.
 */
#include "app/nav_keys.h"
#include "shell/scenes.h"
#include "ui/background.h"
#include "ui/button.h"
#include "ui/hide_rule.h"
#include "ui/loading_cue.h"

#include <array>
#include <utility>

namespace pellumire::shell {
namespace {

constexpr Duration pressTime = 75ms;
constexpr Duration pressTimeWhileLoading = 2000ms;

// Pairs each song scene's name with the flag that tells whether it exists. The names must match
// those in the scene table.
constexpr std::array<std::pair<const char*, bool Tracking::*>, 4> songs{{
    {"alphabetsongasian", &Tracking::alphabetsongasian},
    {"alphabetsongbeatbox", &Tracking::alphabetsongbeatbox},
    {"alphabetsongpiano", &Tracking::alphabetsongpiano},
    {"alphabetsongworld", &Tracking::alphabetsongworld},
}};

/// A cloud for each of the four games.
class GamesMenu final : public AppScene {
public:
    explicit GamesMenu(App& app) : AppScene(app) {
        app.setDebugMode();
        addBackground(*this, "assets/images/bgbrown2.jpg");
        view().addText("Games", {.size = 80, .at = centre() + Vec{15, -30}, .color = {0, 0.392F, 0}});

        wire(addCloud(1, {-250, -160}), "alphabetsongmenu");
        // Only kept here; `didShow` wires it.
        balloons_ = addCloud(2, {250, -160});
        wire(addCloud(3, {250, 160}), "Skyletters.start");

        // The memory game's picture would cover the back button, so a slanted area takes its touches.
        Cloud memory = addCloud(4, {-250, 160});
        memory.face = view().addPolygon(
            {centre() + Vec{-475, 0}, centre() + Vec{-325, 320}, centre() + Vec{-25, 290}, centre() + Vec{-25, 0}});
        memory.face->hide();
        // The area is hidden but still takes touches. Only `face` is replaced, so a press still
        // lights the cloud's own highlight.
        memory.face->hitTestable = true;
        wire(memory, "gameconcmenu");

        // The choice is made at the press, so it follows the settings of that moment.
        addBackButton(*this, view(), {.action = [this] { scenes().open(mainMenuChoice(settings())); }});
    }

private:
    struct Cloud {
        Ref<Node> face;
        Highlight pressed;
    };

    // Both pictures get the same look, so the highlight lies exactly over its cloud, at 800 x 0.55
    // = 440 by 308.
    Cloud addCloud(int number, Vec offset) {
        const ImageDef look{.size = {800, 560}, .at = centre() + offset, .scale = 0.55F};
        const auto picture = view().addImage("assets/images/cloudbutton" + std::to_string(number) + ".png", look);
        return {picture, {view().addImage("assets/images/cloudbuttonclick.png", look), Feedback::shade}};
    }

    void wire(const Cloud& cloud, const std::string& opens) {
        // `opens` is captured by value, since the string passed in may be gone by the time of the
        // press.
        wireButton(*this, cloud.face, cloud.pressed,
                   {.time = pressTime, .action = [this, opens] { scenes().open(opens); }});
    }

    void didShow() override {
        // The balloon menu cannot come or go while this menu shows.
        const bool loads = !tracking().balloonpopmenucreated;
        // `loads` is copied, because the cue is played after this method has returned.
        const auto cue = [this, loads] {
            if (loads) playLoadingCue(*this);
        };
        wireButton(*this, balloons_->face, balloons_->pressed,
                   {.time = loads ? pressTimeWhileLoading : pressTime, .onPress = cue, .action = [this] {
                        openThenStopLoadingCue(*this, "balloonpopmenu");
                    }});

        if (scenes().previous() != "alphabetsongmenu") return;
        for (const auto& [name, exists] : songs) {
            // Clears the flag and tells what it was in one step, so a song that was never built is
            // not removed.
            if (std::exchange(tracking().*exists, false)) scenes().remove(name);
        }
    }

    void willHide() override {
        // Left by the back key in mid-press, the cue has no scene to wait for.
        silenceChannels(*this, {.spareLoadingCue = !pendingExclusiveAction.active(), .report = true});
    }

    std::optional<Cloud> balloons_;
};

} // namespace

SceneFactory gamesMenu() {
    return sceneOf<GamesMenu>();
}

} // namespace pellumire::shell
