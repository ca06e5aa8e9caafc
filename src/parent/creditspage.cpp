/*
 * Shows the credits picture with a back button to the settings, plays a clip once the page is up,
 * and listens for a double tap that leads to the test menu.
 */
#include "parent/scenes.h"
#include "ui/background.h"
#include "ui/button.h"
#include "ui/hide_rule.h"

namespace pellumire::parent {
namespace {

/// The credits. A double tap on one strip of the picture opens the hidden test menu.
class CreditsPage final : public AppScene {
public:
    explicit CreditsPage(App& app) : AppScene(app) {
        addBackground(*this, "assets/images/bgbrown2.jpg");
        view().addImage("assets/images/vantcreditspage.png", {.size = fullPageSize, .at = centre()});
        addBackButton(*this, view(), {.action = [this] { scenes().open("settingsmenu"); }});
        // The strip is centred 275 right of and 50 above the middle. At 380 wide it spans 85 to
        // 465 right of the centre.
        view().addHitArea({.size = {380, 50}, .at = centre() + Vec{275, -50}})->onTap([this](Tap tap) {
            // The first tap arrives with another count and is ignored, so a single tap has no
            // effect.
            if (tap.count != 2) return;
            log("Object double-tapped: hidden strip");
            scenes().open("settingshiddenmenu");
        });
    }

private:
    void didShow() override { audio().play(audio().load("assets/audio/soundefx/cousins.mp3"), channel::celebration); }
    void willHide() override { silenceChannels(*this, {.report = true}); }
};

} // namespace

SceneFactory creditsPage() {
    return sceneOf<CreditsPage>();
}

} // namespace pellumire::parent
