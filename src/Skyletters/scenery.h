#pragma once

#include "Skyletters/look.h"
#include "engine/scope.h"

#include <array>

namespace pellumire::skyletters {

/// The height of the content area, which is the same at both of its widths.
inline constexpr float screenBottom = 640;
inline constexpr float screenMiddle = screenBottom / 2;

/// A wide picture that tiles from left to right.
struct Panorama {
    const char* file;
    Size size;
    /// Of its centre.
    float y;

    Ref<Image> addTo(Group& parent, float x) const {
        return parent.addImage(picture(file), {.size = size, .at = {x, y}});
    }
};

inline constexpr Panorama meadow{"backgroundloop2.jpg", {2280, 720}, screenBottom - 360};
inline constexpr Panorama sea{"level2bgloop3.jpg", {2280, 720}, screenMiddle};
inline constexpr Panorama grass{"platformtall2.png", {1800, 180}, screenBottom - 25};
inline constexpr Panorama waves{"waves2.png", {1800, 180}, -30};

/// Two strips of grass or waves that follow each other across the foreground.
class Strips {
public:
    Strips(Group& parent, const Panorama& panorama);

    /// Scrolls them until the scope ends. `onWrap` hears of each strip that goes back to the right.
    void scroll(Scope& scope, std::function<void(const Image&)> onWrap = {});

private:
    std::array<Ref<Image>, 2> strips_;
};

/// What has scrolled left of `below` comes back at `to`; both count from the middle of the screen.
struct Wrap {
    float below;
    float to;
};

inline constexpr Wrap everyOtherPanorama{-1710, 2848};
inline constexpr Wrap everyPanorama{-600, 1680};

/// Scenery moves in bursts, so that it does not draw the eye from the letters.
struct Burst {
    Duration period;
    Duration length;
};

/// An animal or a thing in the background.
struct DecorDef {
    Look look;
    /// From the middle of the screen.
    float x = 0;
    /// How far above the bottom of the screen it stands.
    float feet = 0;
    float scale = 1;
    Wrap wrap = everyPanorama;
    std::optional<Burst> burst;
};

/// The far scenery of a level: two copies of a panorama, and the decor on them.
class Backdrop {
public:
    Backdrop(Group& parent, float centreX, const Panorama& panorama, const std::vector<DecorDef>& decor);

    void scroll();
    void startBursts(Scope& scope) const;

private:
    std::vector<std::pair<Ref<Node>, Wrap>> pieces_;
    std::vector<std::pair<Ref<Sprite>, Burst>> animals_;
};

} // namespace pellumire::skyletters
