/*
 * Describes colours as plain values that can be built and compared at compile time.
 */
#pragma once

namespace pellumire {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    static constexpr Color grey(float level, float opacity = 1) { return {level, level, level, opacity}; }
    // Multiplies the opacity: 0.5 faded by 0.5 gives 0.25. Nothing is clamped.
    constexpr Color faded(float opacity) const { return {red, green, blue, alpha * opacity}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color white = Color::grey(1);
inline constexpr Color black = Color::grey(0);

enum class Blend { normal, additive };

} // namespace pellumire
