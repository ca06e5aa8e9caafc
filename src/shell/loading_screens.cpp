/*
 * Runs a chain of loading screens, each a LoadingScreen driven by its own row of one table. A row
 * without a preload moves on after 50 ms; the others have a large scene built and poll a tracking
 * flag until it is set. Then moveOn() opens the next screen, or the main menu after the last.
 */
#include "app/nav_keys.h"
#include "shell/scenes.h"
#include "ui/background.h"
#include "ui/hide_rule.h"

#include <array>

namespace pellumire::shell {
namespace {

struct LoadingStep {
    Duration spinnerCycle = 600ms;
    /// The large scene that is built behind this screen, and the flag that says it has been.
    const char* preloads = nullptr;
    // Read whenever preloads is set, so a row with a preload needs its flag too, or the check
    // would go through a null member pointer.
    bool Tracking::*waitsFor = nullptr;
    /// The main menu, if none is named.
    const char* next = nullptr;
    bool startsTick = false;
    bool silences = false;
};

constexpr std::array<LoadingStep, 5> chain{{
    {.spinnerCycle = 200ms, .next = "mainload1", .silences = true},
    {.preloads = "trophies", .waitsFor = &Tracking::trophymenu, .next = "mainload2", .startsTick = true},
    {.preloads = "bookmenu", .waitsFor = &Tracking::bookmenucreated, .next = "mainload3"},
    {.preloads = "balloonpopmenu", .waitsFor = &Tracking::balloonpopmenucreated, .next = "mainload4"},
    {.preloads = "charmenu", .waitsFor = &Tracking::charmenucreated, .silences = true},
}};

class LoadingScreen final : public AppScene {
public:
    LoadingScreen(App& app, const LoadingStep& step) : AppScene(app), step_(step) {
        app.setDebugMode();
        addBackground(*this, "assets/images/bgwhite2.jpg");
        view()
            .addSprite({"assets/images/loadingscreensprite.png", {800, 632}},
                       {{.name = "all", .count = 4, .time = step.spinnerCycle}}, {.at = centre()})
            ->play();
    }

private:
    void willShow() override {
        if (step_.startsTick) audio().play(sfx().clocktick, channel::effect, forever);
    }

    void didShow() override {
        if (step_.preloads == nullptr) {
            visit().after(50ms, [this] { moveOn(); });
            return;
        }
        const auto check = [this] {
            if (tracking().*step_.waitsFor) moveOn();
        };
        // Checking starts before the preload does, so a scene whose flag is already set lets the
        // screen go without waiting out the 500 ms.
        visit().after(100ms, [this, check] { visit().every(100ms, check); });
        visit().after(500ms, [this] { scenes().preload(step_.preloads); });
    }

    // The clock tick loops forever once the second row has started it; the rows after it leave it
    // running until the last one silences it.
    void willHide() override {
        if (step_.silences) silenceChannels(*this, {.spareLoadingCue = true, .report = true});
    }

    void moveOn() { scenes().open(step_.next != nullptr ? step_.next : mainMenuChoice(settings())); }

    LoadingStep step_;
};

} // namespace

SceneFactory loadingScreen(int number) {
    // A number outside 0 to 4 throws here; a negative one becomes a huge index first.
    return sceneOf<LoadingScreen>(chain.at(static_cast<std::size_t>(number)));
}

} // namespace pellumire::shell
