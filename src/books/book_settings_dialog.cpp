/*
 * Builds the book settings on a touch blocker with two panels, of which one shows at a time: the
 * settings, and the notice that a level is locked. Taps lead to chooseLevel() or flip(), which
 * change the shared settings, save them and call refresh() to repaint the buttons. A new level is
 * also reported through onLevelChange_. The buttons have provisional pictures when built, so
 * refresh() must run before the dialog is first shown.
 */
#include "books/book_settings_dialog.h"

#include "books/book_order.h"
#include "ui/button.h"
#include "ui/dialog.h"

#include <array>

namespace pellumire::books {

// One yes/no row. The key is a pointer to a member of Settings, so the same code can read and flip
// whichever flag the row stands for.
struct BookSettingsDialog::Toggle {
    const char* label;
    Flag Settings::*key;
    const char* onClip;
    const char* offClip;
    float y;
};

namespace {

constexpr Size panelSize{780, 550};
constexpr Size buttonSize{88, 88};

// The tap handlers keep references to these entries, so the table must outlive the dialog, as it
// does at namespace scope.
constexpr std::array<BookSettingsDialog::Toggle, 3> toggles{{
    {"Force spelling in left to right order", &Settings::booksForceOrder, "finallefttorightorder",
     "finalnoleftrightorder", -20},
    {"Show page arrows", &Settings::showBookArrows, "finalarrows", "finalnoarrows", 80},
    {"Story telling", &Settings::readStory, "storytellingon", "storytellingoff", 180},
}};

std::string levelPicture(int level, bool on) {
    return "assets/images/level" + std::to_string(level) + (on ? "ButtonOn.png" : "ButtonOff.png");
}

std::string togglePicture(bool on) {
    return on ? "assets/images/forceOrderButtonYes.png" : "assets/images/forceOrderButtonNo.png";
}

} // namespace

// dialog_ must be built before the two panels, which are added to it. The handlers capture this,
// so the object has to stay at its address.
BookSettingsDialog::BookSettingsDialog(AppScene& menu, std::function<void()> onLevelChange)
    : menu_(menu), onLevelChange_(std::move(onLevelChange)), dialog_(addTouchBlocker(menu)),
      settingsPanel_(dialog_->addGroup()), lockedLevelPanel_(dialog_->addGroup({.visible = false})) {
    addSettingsPanel();
    addLockedLevelPanel();
}

void BookSettingsDialog::addSettingsPanel() {
    Group& panel = *settingsPanel_;
    addPanel(panel, {.size = panelSize, .fill = black.faded(0.95F)});
    panel.addText("Select Level", {.size = 60, .at = {0, -228}});
    for (int level = 1; level <= bookLevelCount; ++level) {
        // Centres the row on the panel: levels 1 to 4 land at -195, -65, 65 and 195.
        const Vec place{130 * static_cast<float>(level) - 325, -140};
        levelButtons_[level] = panel.addImage(levelPicture(level, false), {.size = buttonSize, .at = place});
        levelButtons_[level]->onTap([this, level](Tap) { chooseLevel(level); });
    }
    for (const Toggle& toggle : toggles) {
        panel.addText(toggle.label, {.size = 40, .at = {-10, toggle.y}, .box = {310, 0}});
        // Pushed in the order of the table, since refresh() pairs buttons and toggles by index.
        toggleButtons_.push_back(panel.addImage(togglePicture(true), {.size = buttonSize, .at = {195, toggle.y}}));
        toggleButtons_.back()->onTap([this, &toggle](Tap) { flip(toggle); });
    }
    addBoxButton(menu_, panel, {.label = "Done", .size = {150, 80}, .at = {-295, 215}},
                 {.onPress = [this] { menu_.audio().stop(channel::speech); }, .action = [this] { dialog_->hide(); }});
}

void BookSettingsDialog::addLockedLevelPanel() {
    Group& panel = *lockedLevelPanel_;
    addPanel(panel, {.size = panelSize, .fill = black});
    panel.addText(
        "You can't select this level yet because it is locked.  Either complete all the books for the current "
        "level or change the FORCE APP ORDER setting to NO in the Settings Menu.",
        {.size = 45, .at = {0, -70}, .box = {740, 0}, .align = Align::centre});
    // Returns to the settings panel and leaves the dialog open.
    const auto goBack = [this] {
        showLockedLevelPanel(false);
        menu_.audio().stop(channel::speech);
    };
    addBoxButton(menu_, panel, {.label = "Ok", .size = {100, 100}, .at = {0, 150}, .fill = Color::grey(0.5F)},
                 {.action = goBack});
}

void BookSettingsDialog::refresh() const {
    const Settings& settings = menu_.settings();
    for (int level = 1; level <= bookLevelCount; ++level) {
        levelButtons_[level]->setPicture(levelPicture(level, level == settings.booksLevel));
    }
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        toggleButtons_[i]->setPicture(togglePicture(settings.*toggles[i].key != false));
    }
}

void BookSettingsDialog::chooseLevel(int level) {
    Settings& settings = menu_.settings();
    if (level > 1) menu_.audio().stop(channel::speech);
    click();
    if (level == settings.booksLevel) return;
    // With the app order on, level 3 is refused until levelcomplete[2] is true, and the settings
    // stay as they were.
    if (!canChooseLevel(settings, level)) {
        instruct("finallevelselect");
        showLockedLevelPanel(true);
        return;
    }
    settings.booksLevel = level;
    menu_.save();
    refresh();
    // Comes last, so that the callback finds the new level already stored.
    onLevelChange_();
}

void BookSettingsDialog::flip(const Toggle& toggle) {
    Flag& key = menu_.settings().*toggle.key;
    key = key != true;
    click();
    // The key has changed by now, so the clip tells the new state: turning the arrows off plays
    // finalnoarrows.
    instruct(key == true ? toggle.onClip : toggle.offClip);
    menu_.save();
    refresh();
}

void BookSettingsDialog::click() const {
    menu_.audio().play(menu_.sfx().buttonclick, channel::effect);
}

void BookSettingsDialog::instruct(const std::string& clip) const {
    menu_.audio().play(menu_.audio().load("assets/audio/instructions/" + clip + ".mp3"), channel::speech);
}

void BookSettingsDialog::showLockedLevelPanel(bool shown) const {
    lockedLevelPanel_->visible = shown;
    settingsPanel_->visible = !shown;
}

} // namespace pellumire::books
