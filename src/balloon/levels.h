#pragma once

#include "app/settings.h"
#include "engine/duration.h"

namespace pellumire::balloon {

enum class Mode { popAll, alphabetOrder, caseMatch, shownWord, heardWord };

/// A scene that plays levels, and the one that builds it anew after a lost game.
struct GameScene {
    const char* name;
    const char* restart;
};

inline constexpr GameScene balloonpop{"balloonpop", "balloonpoploser"};
inline constexpr GameScene balloonpop2{"balloonpop2", "balloonpoploser2"};
inline constexpr GameScene balloonpop3{"balloonpop3", "balloonpoploser3"};
inline constexpr const char* menuScene = "balloonpopmenu";
inline constexpr const char* skyPicture = "assets/images/bgblue2.jpg";

struct Level {
    /// Of its button, its entry in `poplevelsComplete` and its reward scene.
    int number = 1;
    /// As `popcurrentLevel` stores it.
    double value = 1;
    GameScene scene = balloonpop;
    Mode mode = Mode::popAll;
    bool capitals = false;
    Duration spawnPeriod = 750ms;
    /// Negative is upwards.
    float gravity = -1.25F;
    const char* instruction = "";
    /// What the name of the spoken instruction ends with.
    const char* recording = "";
};

inline constexpr int bonusLevel = balloonLevelCount;

const Level& levelNumbered(int number);
/// The level that `popcurrentLevel` names, or the scene's first if it names none of this scene's.
const Level& levelToPlay(const GameScene& scene, const Settings& settings);
std::string rewardScene(int level);

bool isOpen(int level, const Settings& settings);
void recordWin(const Level& level, Settings& settings);

} // namespace pellumire::balloon
