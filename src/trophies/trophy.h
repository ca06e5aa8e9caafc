#pragma once

#include "app/settings.h"
#include "engine/geometry.h"

namespace pellumire {

/// The value is the trophy's position in `Settings::trophies`.
enum class Trophy {
    booklevel1 = 1,
    booklevel2,
    booklevel3,
    booklevel4,
    abcsongs,
    alphabetBookLevel1,
    concentrationLevel1Hard,
    concentration,
    balloonlevel5,
    ballooncomplete,
    zoomyletterscomplete,
    zoomylettersbonus,
};

inline constexpr int trophyCount = 12;

constexpr int numberOf(Trophy trophy) {
    return static_cast<int>(trophy);
}

/// The child has done what it takes, and has not been given the trophy yet.
bool isDue(Trophy trophy, const Settings& settings);

/// The large picture, with its rays and confetti. The case shows it in its own shape, at this size.
std::string awardPicturePath(Trophy trophy);
inline constexpr Size awardPictureShape{684, 592};
/// The award gives some trophies a box of another shape: the picture is fitted within it, whole and unstretched.
Size awardPictureSize(Trophy trophy);

} // namespace pellumire
