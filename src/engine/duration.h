#pragma once

#include <chrono>
#include <cstdint>

namespace pellumire {

using namespace std::chrono_literals;

/// Game time. A millisecond and a sixtieth of a second are both whole numbers of its unit, so nothing drifts.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

/// The world always moves by this much at a time, whatever the screen's refresh rate.
inline constexpr Duration stepTime = Duration{1s} / 60;

/// A repeat count without end.
inline constexpr int forever = -1;

constexpr float toSeconds(Duration time) {
    return std::chrono::duration<float>{time}.count();
}

} // namespace pellumire
