/*
 * Assembles one main menu scene from a constant table of four signs. The constructor lays the
 * background, then a group for each sign, then three pictures and the exit button, so what is
 * added later lies over what came before. Presses go through MainMenu, which opens the scenes;
 * here only the hooks for showing, hiding and a closed parental gate are filled in.
 */
#include "shell/main_menu.h"
#include "shell/scenes.h"
#include "ui/background.h"
#include "ui/hide_rule.h"

#include <array>

namespace pellumire::shell {
namespace {

struct Board {
    const char* picture;
    const char* glow;
    Size size;
};

constexpr Board largeBoard{"assets/images/screen.png", "assets/images/screenglow.png", {300, 213}};
constexpr Board smallBoard{"assets/images/screensmall.png", "assets/images/screensmallglow.png", {228, 108}};

struct Sign {
    Entry entry;
    Board board = largeBoard;
    /// From the centre of the content area; the icon and the label hang from here.
    Vec at;
    // Drops are added to the sign's own place: the games icon sits at y -200 + 10 = -190 from the
    // centre of the content area, and its label at -200 + 65 = -135.
    float iconDrop = 0;
    float iconScale = 0.7F;
    float labelDrop = 65;
};

constexpr std::array<Sign, 4> signs{{
    {.entry = Entry::games, .at = {-320, -200}, .iconDrop = 10, .iconScale = 0.65F},
    {.entry = Entry::books, .at = {0, -200}, .iconDrop = 15},
    {.entry = Entry::trophies, .at = {320, -200}, .iconDrop = 40},
    {.entry = Entry::settings, .board = smallBoard, .at = {0, -60}, .labelDrop = 5},
}};

/// The main menu without music: three friends reading in a library.
class QuietMenu final : public MainMenu {
public:
    explicit QuietMenu(App& app) : MainMenu(app, false) {
        addBackground(*this, "assets/images/bglibrary.jpg");
        for (const Sign& sign : signs) addSign(sign);
        view().addImage("assets/images/pigbook.png",
                        {.size = {444, 630}, .at = centre() + Vec{0, 100}, .scale = 0.65F});
        view().addImage("assets/images/bugbook.png",
                        {.size = {544, 774}, .at = centre() + Vec{300, 100}, .scale = 0.56F});
        view().addImage("assets/images/antbook.png",
                        {.size = {344, 480}, .at = centre() + Vec{-280, 60}, .scale = 0.85F});
        addExitButton();
    }

private:
    void addSign(const Sign& sign) {
        const auto button = view().addGroup({.at = centre() + sign.at});
        const auto board = button->addImage(sign.board.picture, {.size = sign.board.size});
        addIcon(*button, sign.entry, {0, sign.iconDrop}, sign.iconScale);
        const auto label =
            button->addText(labelOf(sign.entry), {.size = 40, .at = {0, sign.labelDrop}, .color = palette::sienna});
        wire(sign.entry, board, button->addImage(sign.board.glow, {.size = sign.board.size}));
        // The glow was added after the label and would lie over it on the small board, where the
        // label is only 5 from the middle.
        if (sign.entry == Entry::settings) label->toFront();
        // Has to run for one of the signs, since showGamesLock() reads through the lock image that
        // this creates.
        if (sign.entry == Entry::games) addGamesLock(*button, {0, 10});
    }

    void didShow() override { showGamesLock(); }
    // A loading cue begun by enter() on the way to the trophies has to play on past this scene.
    void willHide() override { silenceChannels(*this, {.spareLoadingCue = true, .report = true}); }
    void resumeGame() override { log("In Charmenuquiet: Game is resuming cuz closed parental controls"); }
};

} // namespace

SceneFactory quietMainMenu() {
    return sceneOf<QuietMenu>();
}

} // namespace pellumire::shell
