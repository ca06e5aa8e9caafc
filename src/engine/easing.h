#pragma once

#include <cmath>
#include <numbers>

namespace pellumire {

/// Maps the part of a transition's time that has passed to the part of its way that is done.
using Easing = float (*)(float);

namespace easing {

constexpr float linear(float t) {
    return t;
}
constexpr float inQuad(float t) {
    return t * t;
}
constexpr float inCubic(float t) {
    return t * t * t;
}
inline float inSine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

template <Easing In> float out(float t) {
    return 1 - In(1 - t);
}
template <Easing First, Easing Second> float joined(float t) {
    return t < 0.5F ? First(2 * t) / 2 : (1 + Second(2 * t - 1)) / 2;
}

inline constexpr Easing inOutSine = joined<inSine, out<inSine>>;
inline constexpr Easing inOutQuad = joined<inQuad, out<inQuad>>;
inline constexpr Easing inOutCubic = joined<inCubic, out<inCubic>>;
inline constexpr Easing outInQuad = joined<out<inQuad>, inQuad>;

} // namespace easing
} // namespace pellumire
