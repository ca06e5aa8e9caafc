#pragma once

#include "ui/button.h"

namespace pellumire::shell {

enum class Entry { games, books, trophies, settings };

/// What the two main menus share: the meaning of their four buttons, the games lock and the exit button.
class MainMenu : public AppScene {
protected:
    MainMenu(App& app, bool gateIsModal);

    static std::string labelOf(Entry entry);
    static void addIcon(Group& button, Entry entry, Vec at, float scale);
    void wire(Entry entry, const Ref<Node>& target, const Ref<Node>& glow);
    void addGamesLock(Group& button, Vec at);
    void addExitButton();
    void showGamesLock() { lock_->visible = gamesAreLocked(); }

    /// One of the four buttons has been pressed.
    virtual void pauseMenu() {}
    /// The parental gate has closed without being passed.
    virtual void resumeGame() = 0;

private:
    bool gamesAreLocked() const { return settings().gamesLocked != false; }
    void enter(Entry entry);
    void goToSettingsMenu() { scenes().open("settingsmenu"); }

    bool gateIsModal_;
    Ref<Image> lock_;
};

} // namespace pellumire::shell
