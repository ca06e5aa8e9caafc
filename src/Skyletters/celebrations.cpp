/*
 * Describes, as plain values, the celebration that follows each level. celebrationDef chooses by
 * level number. The meadow versions are built in a chain: twoChicks starts from runningChick and
 * pogoChicks from twoChicks, so a change to an earlier one reaches the later ones. The sea
 * versions are written out on the stage from inTheSea, and what they leave out keeps
 * CelebrationDef's defaults.
 */
#include "Skyletters/celebrations.h"

#include "Skyletters/sounds.h"

namespace pellumire::skyletters {
namespace {

StageDef onTheMeadow() {
    return {.panorama = meadow,
            .panoramaX = -250,
            .strips = {{-250, 1800}},
            .ground = {0, screenBottom + 78, 1200, screenBottom + 240},
            .balloon = "yellowballoonwinner.png",
            .wordColor = {1, 1, 0.85F}};
}

// Only the ground follows centreX; panoramaX is already measured from the middle of the screen.
StageDef inTheSea(float centreX) {
    return {.panorama = sea,
            .panoramaX = 320,
            .ground = Rect::around({centreX, screenBottom - 10}, {2000, 20}),
            .balloon = "turqballoonwinner.png",
            .wordColor = {0.85F, 1, 1}};
}

CelebrationDef runningChick() {
    return {.stage = onTheMeadow(),
            .chick = {"chick1sprite.png", {260, 284}, 2, 225ms},
            .chickScale = 0.35F,
            .landingSound = scurrySound};
}

CelebrationDef twoChicks(int level) {
    CelebrationDef def = runningChick();
    // runningChick leaves the level at its default of 1, so it has to be set here.
    def.level = level;
    def.chickPlaces = {{-20, 120}, {5, 160}};
    def.timeout = 7000ms;
    return def;
}

CelebrationDef pogoChicks() {
    CelebrationDef def = twoChicks(5);
    // This replaces the whole look, so the running chick's two frames and 225 ms go too, but its
    // scale of 0.35 stays.
    def.chick = {"chick1pogosprite.png", {260, 324}};
    def.exit = Exit::pogo;
    def.exitTime = 8000ms;
    def.steadies = true;
    def.landingSound = plopSound;
    return def;
}

} // namespace

CelebrationDef celebrationDef(int level, float centreX) {
    switch (level) {
    case 1: return runningChick();
    case 2:
        return {.level = level,
                .stage = inTheSea(centreX),
                .chick = {"chick1scubasprite.png", {100, 112}, 2, 225ms},
                .landingSound = scurrySound};
    case 3: return twoChicks(level);
    case 4:
        return {.level = level,
                .stage = inTheSea(centreX),
                .chick = {"chick1subsprite.png", {308, 200}},
                .chickPlaces = {{0, 100}},
                .exitTime = 2500ms,
                .steadies = true,
                .landingSound = plopSound};
    case 5: return pogoChicks();
    // Level 6 comes here, and so does any number outside 1 to 5. No landing sound is set, since
    // swimming chicks never fall.
    default:
        return {.level = level,
                .stage = inTheSea(centreX),
                .chick = {"chick1whalesprite.png", {220, 180}, 2, 400ms},
                .exit = Exit::swim,
                .exitTime = 4000ms};
    }
}

CelebrationDef backupCelebrationDef() {
    CelebrationDef def = runningChick();
    def.stage.panoramaX = 0;
    // The first strip ends at -100 + 1200 = 1100, just where the second begins, so the grass has
    // no gap.
    def.stage.strips = {{-100, 1200}, {1100, 1200}};
    return def;
}

} // namespace pellumire::skyletters
