/*
 * Handles keys and system events for the whole app. A released back key closes an open overlay
 * first; failing that, it looks up the parent of the current scene by name and opens it, or asks
 * the host to exit where there is none. The scene names here must match those under which the
 * scenes are defined.
 */
#include "app/nav_keys.h"

#include "app/app.h"

#include <algorithm>

namespace pellumire {
namespace {

/// Where the back key leads from a scene; nowhere from one that it ends the app on.
std::optional<std::string> parentOf(const std::string& scene, const Settings& settings) {
    // Each name is compared with a std::string, so the characters count and not the pointers.
    const auto among = [&](std::initializer_list<const char*> names) { return std::ranges::count(names, scene) > 0; };

    if (among({"bookmenu", "alphabetmenu", "trophies", "settingsmenu"})) return mainMenuChoice(settings);
    if (among({"bookA", "bookE", "bookI", "bookO", "bookU", "bookalphabet", "lettermatch", "lettermatchhard",
               "bookalphabetlevel4"})) {
        return "bookmenu";
    }
    if (among({"gameconcmenu", "balloonpopmenu", "alphabetsongmenu", "Skyletters.start", "Skyletters.restart"})) {
        return "alphabetmenu";
    }
    if (scene == "creditspage") return "settingsmenu";
    if (scene == "gameconc") return "gameconcmenu";
    if (among({"alphabetsongasian", "alphabetsongbeatbox", "alphabetsongworld", "alphabetsongpiano"})) {
        return "alphabetsongmenu";
    }
    if (among({"balloonpop", "balloonpop2", "balloonpop3"}) || scene.starts_with("balloonpopwinner")) {
        return "balloonpopmenu";
    }
    // This has to stand before the prefix test below, which would also match this name and lead to
    // Skyletters.restart.
    if (scene == "Skyletters.winner1backup") return std::nullopt;
    if (scene.starts_with("Skyletters.level") || scene.starts_with("Skyletters.winner")) return "Skyletters.restart";
    // The two main menus end up here, as does every name not listed above.
    return std::nullopt;
}

void goBack(App& app) {
    Host& host = app.engine.host();
    SceneManager& scenes = app.engine.scenes();
    host.log("Device back button pressed");
    // The overlay uses up the key press, so the scene beneath stays and leaving it takes another
    // press.
    if (!scenes.overlay().empty()) {
        host.log("overlay name is " + scenes.overlay());
        scenes.hideOverlay();
        return;
    }
    host.log("current scene is " + scenes.current());
    if (const auto parent = parentOf(scenes.current(), app.mydataG.settings)) {
        scenes.open(*parent);
    } else {
        host.requestExit();
    }
}

} // namespace

std::string mainMenuChoice(const Settings& settings) {
    // An absent flag equals neither value, so a record that lacks both gives charmenu.
    return settings.musicOn == false || settings.musicGameOnly == true ? "charmenuquiet" : "charmenu";
}

bool navKeys(App& app, KeyEvent event) {
    // Tested before all else, so during a game the volume keys do not reach the step below either.
    if (app.mydataG.disableNativeBack) return true;
    // Only the release acts; the press of the back key falls through and gives false.
    if (event.key == Key::back && event.phase == KeyPhase::up) {
        goBack(app);
        return true;
    }
    // The volume keys bring the system's bars back.
    if ((event.key == Key::volumeUp || event.key == Key::volumeDown) && event.phase == KeyPhase::down) {
        app.engine.host().enterImmersiveMode();
    }
    // The volume keys end here too, so they are not swallowed although they were acted on.
    return false;
}

void onSystemEvent(App& app, SystemEvent event) {
    Host& host = app.engine.host();
    switch (event) {
    case SystemEvent::start: return host.log("start");
    case SystemEvent::suspend: return host.log("app suspended");
    // Entered again here because the call at start-up covers only the launch.
    case SystemEvent::resume: host.enterImmersiveMode(); return host.log("app resumed");
    case SystemEvent::exit: return host.log("exit");
    }
}

} // namespace pellumire
