#include "scene_table.h"

#include "balloon/scenes.h"
#include "books/scenes.h"
#include "memory/scenes.h"
#include "parent/scenes.h"
#include "shell/scenes.h"
#include "trophies/scenes.h"

namespace pellumire {

std::vector<SceneEntry> sceneTable() {
    return {
        // Loading and the main menus
        {"mainpreloadscreen", shell::loadingScreen(0)},
        {"mainload1", shell::loadingScreen(1)},
        {"mainload2", shell::loadingScreen(2)},
        {"mainload3", shell::loadingScreen(3)},
        {"mainload4", shell::loadingScreen(4)},
        {"charmenu", shell::mainMenu()},
        {"charmenuquiet", shell::quietMainMenu()},
        {"alphabetmenu", shell::gamesMenu()},

        // Trophies
        {"trophies", trophies::trophyCase()},
        {"trophywinner", trophies::trophyWinner()},

        // Vowel books

        // The book menu and the ABC book
        {"bookmenu", books::menu()},

        // The balloon game
        {"balloonpopmenu", balloon::menu()},

        // The flying game

        // Songs

        // The memory game
        {"gameconcmenu", memory::menu()},
        {"gameconc", memory::game()},

        // The parent area
        {"parentalgate", parent::parentalGate()},
        {"settingsmenu", parent::settingsMenu()},
        {"creditspage", parent::creditsPage()},
        {"settingshiddenmenu", parent::hiddenMenu()},
    };
}

} // namespace pellumire
