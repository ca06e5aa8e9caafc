#pragma once

#include "engine/platform.h"

/// What plays where.
namespace pellumire::channel {

inline constexpr Channel menuMusic{1};
inline constexpr Channel gameMusic{2};
/// Clicks, drops, pops and page turns.
inline constexpr Channel effect{3};
/// Instructions, words and narration, and an award's first jingle.
inline constexpr Channel speech{4};
/// Jingles, stories and other second voices.
inline constexpr Channel celebration{5};
inline constexpr Channel letterSound{6};
inline constexpr Channel letterName{7};
/// A sing-along, and the balloon game's cheers and comforts.
inline constexpr Channel song{8};
/// Never stopped by a change of scene, so that the button which caused it is heard out.
inline constexpr Channel button{9};
inline constexpr Channel loadingCue{10};

} // namespace pellumire::channel
