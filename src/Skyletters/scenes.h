/*
 * Names the game's scenes and declares the factories that build them, so that opening, removing
 * and comparing a scene all use the same string.
 */
#pragma once

#include "Skyletters/mydata.h"
#include "app/app.h"

namespace pellumire::skyletters {

inline constexpr const char* titleScene = "Skyletters.start";
inline constexpr const char* resultsScene = "Skyletters.restart";

inline std::string levelScene(int number) {
    return "Skyletters.level" + std::to_string(number);
}
inline std::string winnerScene(int number) {
    return "Skyletters.winner" + std::to_string(number);
}

SceneFactory title();
// The record is a shared pointer, so what the level counts reaches the results when both are given
// the same one.
SceneFactory level(int number, const std::shared_ptr<RunRecord>& run);
SceneFactory winner(int number);
SceneFactory results(const std::shared_ptr<RunRecord>& run);

// No scene leads to these two.
SceneFactory winner1backup();
SceneFactory bonusCard();

} // namespace pellumire::skyletters
