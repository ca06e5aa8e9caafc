/*
 * Builds the table that ties each scene's name to what makes that scene, one group of lines for
 * each activity. Scenes open and remove one another by these strings: the games menu, for one,
 * opens "gameconcmenu" and removes "alphabetsongpiano". The compiler does not compare the names,
 * so one that is changed here must be changed wherever it is used.
 */
#include "scene_table.h"

#include "Skyletters/scenes.h"
#include "balloon/scenes.h"
#include "books/scenes.h"
#include "memory/scenes.h"
#include "parent/scenes.h"
#include "shell/scenes.h"
#include "songs/scenes.h"
#include "trophies/scenes.h"
#include "vowelbooks/scenes.h"

namespace pellumire {

// Each call makes the entries anew, together with a new record for the flying game, so scenes from
// two calls would not share their run.
std::vector<SceneEntry> sceneTable() {
    // The six levels and "Skyletters.restart" are handed this same record, so what a level writes
    // in it can be read by the next level and by the results. The title, the winner scenes and the
    // bonus card do not get it. It is held by a shared pointer because this local variable is gone
    // once the table is returned.
    const auto flyingRun = std::make_shared<skyletters::RunRecord>();
    // A name does not always tell what it opens: "charmenu" is the main menu, "alphabetmenu" the
    // games menu, and "alphabetsongpiano" takes the song `funk`. The numbers follow the names
    // where they can: "mainload3" is loading screen 3, with 0 left for "mainpreloadscreen", and
    // the vowel books count A, E, I, O, U as 1 to 5. Each "balloonpoploser" entry takes the same
    // constant as the game it restarts, so the two must be changed together.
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
        {"bookA", vowelbooks::book(1)},
        {"bookE", vowelbooks::book(2)},
        {"bookI", vowelbooks::book(3)},
        {"bookO", vowelbooks::book(4)},
        {"bookU", vowelbooks::book(5)},

        // The book menu and the ABC book
        {"bookmenu", books::menu()},
        {"bookalphabet", books::letterPairs()},
        {"lettermatch", books::letterMatch()},
        {"lettermatchhard", books::keyboardMatch()},
        {"bookalphabetlevel4", books::readAlone()},

        // The balloon game
        {"balloonpopmenu", balloon::menu()},
        {"balloonpop", balloon::game(balloon::balloonpop)},
        {"balloonpop2", balloon::game(balloon::balloonpop2)},
        {"balloonpop3", balloon::game(balloon::balloonpop3)},
        {"balloonpoploser", balloon::restart(balloon::balloonpop)},
        {"balloonpoploser2", balloon::restart(balloon::balloonpop2)},
        {"balloonpoploser3", balloon::restart(balloon::balloonpop3)},
        {"balloonpopwinner1", balloon::reward(1)},
        {"balloonpopwinner2", balloon::reward(2)},
        {"balloonpopwinner3", balloon::reward(3)},
        {"balloonpopwinner4", balloon::reward(4)},
        {"balloonpopwinner5", balloon::reward(5)},
        {"balloonpopwinner6", balloon::reward(6)},
        {"balloonpopwinner7", balloon::reward(7)},

        // The flying game
        {"Skyletters.start", skyletters::title()},
        {"Skyletters.level1", skyletters::level(1, flyingRun)},
        {"Skyletters.level2", skyletters::level(2, flyingRun)},
        {"Skyletters.level3", skyletters::level(3, flyingRun)},
        {"Skyletters.level4", skyletters::level(4, flyingRun)},
        {"Skyletters.level5", skyletters::level(5, flyingRun)},
        {"Skyletters.level6", skyletters::level(6, flyingRun)},
        {"Skyletters.winner1", skyletters::winner(1)},
        {"Skyletters.winner2", skyletters::winner(2)},
        {"Skyletters.winner3", skyletters::winner(3)},
        {"Skyletters.winner4", skyletters::winner(4)},
        {"Skyletters.winner5", skyletters::winner(5)},
        {"Skyletters.winner6", skyletters::winner(6)},
        {"Skyletters.restart", skyletters::results(flyingRun)},
        {"Skyletters.winner1backup", skyletters::winner1backup()},
        {"Skyletters.bonusbonus", skyletters::bonusCard()},

        // Songs
        {"alphabetsongmenu", songs::menu()},
        {"alphabetsongworld", songs::singAlong(songs::SongId::world)},
        {"alphabetsongbeatbox", songs::singAlong(songs::SongId::beatbox)},
        {"alphabetsongasian", songs::singAlong(songs::SongId::asian)},
        {"alphabetsongpiano", songs::singAlong(songs::SongId::funk)},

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
