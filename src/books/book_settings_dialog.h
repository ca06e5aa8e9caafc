#pragma once

#include "app/app_scene.h"

namespace pellumire::books {

/// Chooses the book level and switches the three book settings. It stays as it is while the menu is away.
class BookSettingsDialog {
public:
    BookSettingsDialog(AppScene& menu, std::function<void()> onLevelChange);
    BookSettingsDialog(const BookSettingsDialog&) = delete;
    BookSettingsDialog& operator=(const BookSettingsDialog&) = delete;

    void show() const { dialog_->show(); }
    /// Brings the level buttons and the toggles up to date with the settings.
    void refresh() const;

    struct Toggle;

private:
    void addSettingsPanel();
    void addLockedLevelPanel();
    void chooseLevel(int level);
    void flip(const Toggle& toggle);
    void click() const;
    void instruct(const std::string& clip) const;
    void showLockedLevelPanel(bool shown) const;

    AppScene& menu_;
    std::function<void()> onLevelChange_;
    Ref<Group> dialog_;
    Ref<Group> settingsPanel_;
    Ref<Group> lockedLevelPanel_;
    Numbered<Ref<Image>> levelButtons_{bookLevelCount};
    std::vector<Ref<Image>> toggleButtons_;
};

} // namespace pellumire::books
