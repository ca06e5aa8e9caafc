#include "app/app.h"

#include "app/config.h"
#include "app/nav_keys.h"

namespace pellumire {

App::App(Platform platform, Size screen, std::uint32_t seed, const std::vector<SceneEntry>& scenes)
    : settingsFile_(platform.files, platform.host), engine(platform, contentAreaFor(screen), seed) {
    platform.host.enterImmersiveMode();
    mydataG.settings = settingsFile_.load();

    const ContentArea& content = engine.content();
    mydataG.deviceW = content.size.width;
    mydataG.deviceH = content.size.height;
    // With margins beside the content area the corner is further out. The hundredth absorbs rounding.
    mydataG.bbposX = content.visible().size().width > 1100.01F ? 50 : 80;
    mydataG.bbposY = mydataG.deviceH - 50;

    run_.onSystemEvent([this](SystemEvent event) { onSystemEvent(*this, event); });
    run_.onKey([this](KeyEvent event) { return navKeys(*this, event); });
    for (const SceneEntry& scene : scenes) {
        engine.scenes().define(scene.name, [this, make = scene.make] { return make(*this); });
    }
    // On behalf of the shared sound set.
    setDebugMode();
}

App::~App() {
    // The scenes refer to everything else here, so they go first.
    engine.scenes().removeAll();
}

void App::setDebugMode() const {
    if (mydataG.settings.debugOn == true) engine.host().log("debug mode is on");
}

} // namespace pellumire
