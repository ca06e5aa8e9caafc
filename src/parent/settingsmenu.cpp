/*
 * Shows the adults' settings as rows of switches, with buttons for the reset, the website and the
 * credits. The switches take their state from the saved settings when the page is built, and each
 * change goes through a setter that writes the record and saves it. The reset and website buttons
 * go through confirmations_, which calls back into resetAllData() after the second yes. That
 * method also discards the scenes built from the old record, this one included.
 */
#include "app/book_progress.h"
#include "app/nav_keys.h"
#include "parent/confirmations.h"
#include "parent/controls.h"
#include "parent/scenes.h"
#include "ui/background.h"
#include "ui/hide_rule.h"

namespace pellumire::parent {
namespace {

// From the centre of the screen.
constexpr float labelsX = -420;
// The columns are 170 apart, so switches 88 wide leave 82 between them.
constexpr float firstX = -70;
constexpr float secondX = 100;
constexpr float thirdX = 270;
constexpr float helpX = 390;
constexpr float pageButtonsY = 180;

/// The first level that some book has yet to finish, or else the last.
int bookLevelInOrder(const Settings& settings) {
    // If the books all have levels 1 and 2 but one lacks level 3, the result is 3. The loop stops
    // at bookLevelCount without testing it, so the result never goes beyond the last level.
    int level = 1;
    while (level < bookLevelCount && allBooksHaveLevel(settings, level)) ++level;
    return level;
}

/// The adults' page. Every change is saved at once.
class SettingsMenu final : public AppScene {
public:
    explicit SettingsMenu(App& app) : AppScene(app) {
        app.setDebugMode();
        addBackground(*this, "assets/images/bgwhite2.jpg");
        view().addText("Settings", {.size = 80, .at = centre() + Vec{0, -278}, .color = black});
        addMusicRow(-155);
        addAppOrderRow(-33);
        addLockGamesRow(89);

        addGreyButton(*this, {.label = "Reset All Data", .size = {320, 70}, .at = {-260, pageButtonsY}},
                      {.action = [this] { confirmations_.askToReset(); }});
        addGreyButton(*this, {.label = "Website", .size = {230, 70}, .at = {45, pageButtonsY}},
                      {.action = [this] { confirmations_.askToOpenWebsite(); }});
        addGreyButton(*this, {.label = "Credits", .size = {230, 70}, .at = {305, pageButtonsY}},
                      {.action = [this] { scenes().open("creditspage"); }});
        // The menu is chosen at the press, so it follows changes made on this page.
        addDoneButton(*this, [this] { scenes().open(mainMenuChoice(settings())); });
    }

private:
    void addMusicRow(float y) {
        // Two saved flags make three choices. Music everywhere wins over games only, so at most
        // one switch starts on even if both flags are true.
        const bool on = settings().musicOn == true;
        const bool gamesOnly = !on && settings().musicGameOnly == true;
        const bool off = settings().musicOn == false && !gamesOnly;
        addRow("Music:", y, "musicinst.mp3",
               {{"musicOn", "On", {firstX, y}, on, [this] { setMusic(true, false); }},
                {"musicGameOnly", "Games Only", {secondX, y}, gamesOnly, [this] { setMusic(false, true); }},
                {"musicOff", "Off", {thirdX, y}, off, [this] { setMusic(false, false); }}});
    }

    void addAppOrderRow(float y) {
        const bool forced = settings().forceAppOrder == true;
        addRow("App Order:", y, "finalapporder.mp3",
               {{"appOrderYes", "Yes", {firstX, y}, forced, [this] { setAppOrder(true); }},
                {"appOrderNo", "No", {secondX, y}, !forced, [this] { setAppOrder(false); }}});
    }

    void addLockGamesRow(float y) {
        // Anything but a stored false shows the games as locked.
        const bool open = settings().gamesLocked == false;
        addRow("Lock Games:", y, "lockgamesinst.mp3",
               {{"gameLockedYesButton", "Yes", {firstX, y}, !open, [this] { setGamesLocked(true); }},
                {"gameLockedNoButton", "No", {secondX, y}, open, [this] { setGamesLocked(false); }}});
    }

    void addRow(const std::string& label, float y, const std::string& helpClip, const std::vector<Choice>& choices) {
        addRowLabel(*this, label, 65, {labelsX, y});
        addRadioRow(*this, choices);
        // The clip name is copied, because the button is pressed long after the caller's string is
        // gone.
        const auto explain = [this, helpClip] {
            audio().play(audio().load("assets/audio/instructions/" + helpClip), channel::speech);
        };
        addGreyButton(*this, {.label = "?", .size = {60, 60}, .at = {helpX, y}},
                      {.sound = ButtonSound::click, .exclusive = false, .action = explain});
    }

    // Both flags are written together, so no choice leaves a stale flag from the one before.
    // "Games Only" stores false and true, "Off" stores false twice.
    void setMusic(bool everywhere, bool gamesOnly) {
        settings().musicOn = everywhere;
        settings().musicGameOnly = gamesOnly;
        save();
    }

    void setAppOrder(bool forced) {
        settings().forceAppOrder = forced;
        // Turning the order on moves the book level to the first unfinished one. Turning it off
        // leaves the level as it is.
        if (forced) {
            settings().booksLevel = bookLevelInOrder(settings());
            log("Setting Book Level to " + std::to_string(settings().booksLevel));
        }
        save();
    }

    void setGamesLocked(bool locked) {
        settings().gamesLocked = locked;
        save();
    }

    void resetAllData() {
        // The record is cleared and saved before any scene is opened, so that the new character
        // menu reads the empty one.
        settings().reset();
        save();
        tracking().forgetInstructions();
        // These three were built from the old record.
        scenes().remove("charmenu");
        // Opened after its old copy is removed, and before this page is removed, so that the app
        // has another scene to go to.
        scenes().open("charmenu");
        scenes().remove("bookmenu");
        // Left to the end, because this method belongs to the scene being removed.
        scenes().remove("settingsmenu");
    }

    void willHide() override {
        silenceChannels(*this, {.report = true});
        // If the page goes away while a finger still holds the last "Do it", the reset is dropped.
        // After a finished reset the flag is already clear and this does nothing.
        confirmations_.abandonReset();
    }

    // The callback reaches back into this scene, so it is valid no longer than the scene itself.
    Confirmations confirmations_{*this, [this] { resetAllData(); }};
};

} // namespace

SceneFactory settingsMenu() {
    return sceneOf<SettingsMenu>();
}

} // namespace pellumire::parent
