#pragma once

#include "app/app_scene.h"

namespace pellumire::books {

inline constexpr float letterPairSize = 125;
/// From the centre of the content area.
inline constexpr Vec letterPairPlace{375, 125};

/// The capital and the small letter, a thin space apart.
std::string letterPairText(Letter letter);

/// A pair that says the letter's sound at a tap, and its name at a double tap.
Ref<Text> addLetterPair(AppScene& scene, Group& layer, Vec at, const std::function<Letter()>& currentLetter);

} // namespace pellumire::books
