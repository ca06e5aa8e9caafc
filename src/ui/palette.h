#pragma once

#include "engine/color.h"

/// The colours that several activities share.
namespace pellumire::palette {

/// Red leaves or cancels; green plays on.
inline constexpr Color red{0.7F, 0.2F, 0.2F};
inline constexpr Color green{0.2F, 0.6F, 0.2F};
inline constexpr Color brightGreen{0.2F, 0.7F, 0.2F};
inline constexpr Color darkRed{0.3F, 0, 0};
inline constexpr Color darkGreen{0, 0.3F, 0};
inline constexpr Color blue{0.3F, 0.3F, 1};
/// Red and blue of the same hues, light enough to read on the dark dialog panel.
inline constexpr Color lightRed{1, 0.47F, 0.47F};
inline constexpr Color lightBlue{0.6F, 0.6F, 1};
inline constexpr Color lightGrey = Color::grey(0.7F);
inline constexpr Color steelBlue{0.275F, 0.51F, 0.706F};
inline constexpr Color sienna{0.627F, 0.322F, 0.176F};
inline constexpr Color olive{0.42F, 0.557F, 0.137F};
inline constexpr Color saddleBrown{0.545F, 0.271F, 0.075F};
/// The outline of every drawing.
inline constexpr Color plum{0.239F, 0.169F, 0.247F};

} // namespace pellumire::palette
