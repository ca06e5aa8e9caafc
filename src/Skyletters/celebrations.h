#pragma once

#include "Skyletters/scenery.h"

namespace pellumire::skyletters {

/// Where a celebration takes place.
struct StageDef {
    Panorama panorama;
    /// From the middle of the screen.
    float panoramaX = 0;
    /// The left edge and the width of each strip of grass.
    std::vector<std::pair<float, float>> strips;
    /// What the chicks land on. It is never seen.
    Rect ground;
    const char* balloon = nullptr;
    Color wordColor;
};

/// How the chicks leave once the balloon has burst.
enum class Exit {
    /// They fall, and hop off along the ground.
    run,
    /// They fall, and bound off on pogo sticks.
    pogo,
    /// They ride off at once, without falling.
    swim,
};

struct CelebrationDef {
    /// The level that it follows.
    int level = 1;
    StageDef stage;
    Look chick;
    float chickScale = 1;
    /// From the middle of the screen. The first chick leaves to the left and ends the scene; a second goes right.
    std::vector<Vec> chickPlaces{{0, 200}};
    Exit exit = Exit::run;
    Duration exitTime = 2000ms;
    /// Each landing stops a chick's tumbling.
    bool steadies = false;
    const char* landingSound = nullptr;
    /// The scene ends after this long if the balloon is left alone.
    Duration timeout = 8000ms;
};

CelebrationDef celebrationDef(int level, float centreX);
CelebrationDef backupCelebrationDef();

} // namespace pellumire::skyletters
