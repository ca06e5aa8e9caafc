/*
 * Gives the main menus their shared button behaviour. A derived menu builds the pictures and hands
 * them to wire(), which joins a press to enter(), and enter() opens a scene or, for settings, the
 * parental gate. Entry doubles as an index into the label and icon arrays, so its order and theirs
 * have to match.
 */
#include "shell/main_menu.h"

#include "ui/loading_cue.h"

#include <array>

namespace pellumire::shell {

MainMenu::MainMenu(App& app, bool gateIsModal) : AppScene(app), gateIsModal_(gateIsModal) {
    app.setDebugMode();
}

std::string MainMenu::labelOf(Entry entry) {
    return std::array{"Games", "Books", "Trophies", "Settings"}.at(static_cast<std::size_t>(entry));
}

void MainMenu::addIcon(Group& button, Entry entry, Vec at, float scale) {
    constexpr std::array icons{"assets/images/gameicons2.png", "assets/images/bookmainicon2.png",
                               "assets/images/trophyicon2.png"};
    // Settings has index 3 and icons holds three pictures, so at() would throw without this
    // return.
    if (entry == Entry::settings) return;
    button.addImage(icons.at(static_cast<std::size_t>(entry)), {.size = {300, 300}, .at = at, .scale = scale});
}

void MainMenu::wire(Entry entry, const Ref<Node>& target, const Ref<Node>& glow) {
    // The lock setting is read each time enabled is called, so a change counts without wiring the
    // button again.
    wireButton(*this, target, {glow, Feedback::glow},
               {.enabled = [this, entry] { return entry != Entry::games || !gamesAreLocked(); },
                .onPress = [this] { pauseMenu(); },
                .action = [this, entry] { enter(entry); }});
}

// The picture stays hidden until showGamesLock() runs, and that needs lock_ to have been filled
// here first.
void MainMenu::addGamesLock(Group& button, Vec at) {
    lock_ = button.addImage("assets/images/lock.png", {.size = {200, 200}, .at = at, .alpha = 0.7F, .visible = false});
}

void MainMenu::addExitButton() {
    addGlowButton(*this, view(),
                  {.picture = "assets/images/exitbuttonnew.png",
                   .glow = "assets/images/exitbuttonglownew.png",
                   .at = corner(),
                   .blend = Blend::normal},
                  {.time = 150ms, .action = [this] { app().engine.host().requestExit(); }});
}

void MainMenu::enter(Entry entry) {
    switch (entry) {
    case Entry::games: return scenes().open("alphabetmenu");
    case Entry::books: return scenes().open("bookmenu");
    case Entry::trophies:
        // The cue covers the wait for the trophies, so it is left out once their flag is set.
        if (!tracking().trophymenu) playLoadingCue(*this);
        return openThenStopLoadingCue(*this, "trophies");
    case Entry::settings:
        // Only a passed gate leads to the settings; otherwise resumeGame() lets the menu take up
        // again what pauseMenu() stopped.
        return scenes().showOverlay("parentalgate",
                                    {.modal = gateIsModal_, .fade = 400ms, .onClose = [this](bool passed) {
                                         passed ? goToSettingsMenu() : resumeGame();
                                     }});
    }
}

} // namespace pellumire::shell
