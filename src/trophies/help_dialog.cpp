/*
 * Fills one dialog with a help picture and a narration for each trophy and shows one of them at a
 * time. A lookup, wayTo, tells in which menu a trophy is earned and which trophy has to come
 * before it; open uses that to aim the Go button and to hide it while the way is closed. Closing
 * hides the dialog and silences the narration.
 */
#include "trophies/help_dialog.h"

#include "ui/dialog.h"

namespace pellumire::trophies {
namespace {

/// Where a trophy is earned, and what has to come before it.
struct Way {
    const char* menu = "";
    /// The parents can lock the games.
    bool isGame = false;
    std::optional<Trophy> after;

    // Only the trophy directly before is looked at: booklevel3 needs booklevel2, whatever the
    // state of booklevel1.
    bool isOpen(const Settings& settings) const {
        if (isGame && settings.gamesLocked == true) return false;
        return !after || settings.trophies[numberOf(*after)].status != false;
    }
};

Way wayTo(Trophy trophy) {
    using enum Trophy;
    switch (trophy) {
    case alphabetBookLevel1: return {.menu = "bookmenu"};
    case booklevel1: return {.menu = "bookmenu", .after = alphabetBookLevel1};
    case booklevel2: return {.menu = "bookmenu", .after = booklevel1};
    case booklevel3: return {.menu = "bookmenu", .after = booklevel2};
    case booklevel4: return {.menu = "bookmenu", .after = booklevel3};
    case abcsongs: return {.menu = "alphabetsongmenu", .isGame = true};
    case concentrationLevel1Hard: return {.menu = "gameconcmenu", .isGame = true};
    case concentration: return {.menu = "gameconcmenu", .isGame = true, .after = concentrationLevel1Hard};
    case balloonlevel5: return {.menu = "balloonpopmenu", .isGame = true};
    case ballooncomplete: return {.menu = "balloonpopmenu", .isGame = true, .after = balloonlevel5};
    case zoomyletterscomplete:
    case zoomylettersbonus: return {.menu = "Skyletters.start", .isGame = true};
    }
    return {};
}

/// From the centre of the screen.
constexpr Vec panelPlace{0, 40};

// Both x and 250 are measured from the screen's centre. The dialog itself is moved by panelPlace,
// so that is taken off here: 250 becomes 210 inside the dialog and shows at 250.
BoxButtonDef choice(const std::string& label, float x, Color fill, Color border) {
    return {.label = label, .size = {150, 70}, .at = Vec{x, 250} - panelPlace, .fill = fill, .border = border};
}

} // namespace

HelpDialog::HelpDialog(AppScene& scene) : scene_(scene), dialog_(addDialog(scene, {.size = {780, 550}})) {
    dialog_->position += panelPlace;
    for (int number = 1; number <= trophyCount; ++number) {
        // Numbers start at 1 and match numberOf, so the file names follow the trophies' numbers.
        const std::string name = "trophy" + std::to_string(number) + "help";
        helps_[number] = {dialog_->addImage("assets/images/Trophies/" + name + ".jpg",
                                            {.size = {512, 380}, .at = Vec{0, -10} - panelPlace}),
                          scene.audio().load("assets/audio/trophies/" + name + ".mp3")};
    }
    addBoxButton(scene, *dialog_, choice("Done", -150, palette::red, palette::darkRed),
                 {.action = [this] { close(); }});
    // Reads goTarget_ when pressed, so one button serves every trophy.
    go_ = addBoxButton(scene, *dialog_, choice("Go", 150, palette::brightGreen, palette::darkGreen),
                       {.action = [this] { scene_.scenes().open(goTarget_); }});
}

void HelpDialog::open(Trophy trophy) {
    const Way way = wayTo(trophy);
    goTarget_ = way.menu;
    go_.group->visible = way.isOpen(scene_.settings());

    const Help& chosen = helps_[numberOf(trophy)];
    // Compared by address, so that the picture of the last opening goes as the new one comes.
    for (const Help& help : helps_) help.picture->visible = &help == &chosen;
    dialog_->show();
    dialog_->toFront();
    scene_.audio().play(chosen.narration, channel::speech);
}

void HelpDialog::close() {
    dialog_->hide();
    scene_.audio().stop(channel::speech);
}

} // namespace pellumire::trophies
