/*
 * Puts together the definitions of the six levels from shared parts: two habitats, decor, treats,
 * obstacles and pictures for the start dialog. Odd levels fly over the meadow and even ones swim
 * under the sea. levelDef builds only the level that is asked for and returns it by value; Level
 * keeps it, and the flyer and the playing field work from it. A field that a level does not name
 * keeps the default of its struct.
 */
#include "Skyletters/levels.h"

#include "Skyletters/sounds.h"

namespace pellumire::skyletters {
namespace {

// The two habitats.

constexpr float skyY = -13;
// Like skyY, this is a ceiling height. Flyer puts the lower edge of its upper slab there, so the
// turtle is stopped 60 units down, while the bug's limit lies 13 units above zero.
constexpr float surfaceY = 60;

HabitatDef overTheMeadow() {
    return {
        .panorama = meadow,
        .strips = grass,
        .flyer = {.moving = {"bug.png", {160, 126}, 2, 325ms},
                  .grounded = Look{"bugrun.png", {172, 180}, 2, 250ms}.sequence("run"),
                  .outline = {{-78, 29}, {-53, -2}, {-38, -50}, {18, -61}, {64, -1}, {62, 29}, {-43, 32}, {-79, 63}},
                  .bounce = 0.1F,
                  .startPush = 1.2F,
                  .hop = 50,
                  .runs = true,
                  .groundSound = scurrySound,
                  .ceilingSound = "assets/audio/soundefx/woosh3.mp3"},
        .groundY = screenBottom - 37,
        .letterColor = {1, 0.271F, 0},
        .saysNames = true,
        .instruction = "Tap anywhere to fly."};
}

HabitatDef underTheSea() {
    // The turtle's resting sequence is spelled out because, unlike the bug's, it begins at frame 2
    // and has a loop count of one.
    const Sheet sitting{picture("turtlesit.png"), {138, 46}};
    return {.panorama = sea,
            .strips = waves,
            .flyer = {.moving = {"turtle.png", {160, 84}, 2, 600ms},
                      .grounded = {.name = "hide", .start = 2, .time = 250ms, .loops = 1, .sheet = sitting},
                      .outline = {{-80, 42}, {-80, -20}, {80, -20}, {80, 42}},
                      .startPush = 0.5F,
                      .hop = 100,
                      .groundSound = plopSound,
                      .ceilingSound = "assets/audio/soundefx/waterdrop3.mp3"},
            .groundY = screenBottom - 7,
            .letterColor = {0.2F, 1, 1},
            .instruction = "Tap anywhere to swim."};
}

// Decor.

constexpr Look racoon{"racoonsprite.png", {80, 68}, 2, 250ms};
constexpr Look fox{"foxsprite.png", {92, 116}, 2, 250ms};
constexpr Look frog{"frogblinksprite.png", {266, 188}, 2, 250ms};
constexpr Look butterfly1{"butterflysprite.png", {212, 376}, 2, 250ms};
constexpr Look butterfly2{"butterflysprite2.png", {214, 380}, 2, 250ms};
constexpr Look cat{.file = "catsprite.png", .frame = {138, 240}, .frames = 3, .time = 650ms, .bounce = true};

constexpr Burst flutter{2500ms, 1500ms};
// The values go by position: after the look come x and feet. Levels 3 and 5 share these three
// pieces.
constexpr DecorDef highButterfly{butterfly1, 100, 315, 0.2F, everyOtherPanorama, flutter};
constexpr DecorDef lowButterfly{butterfly2, 2795, 165, 0.2F, everyOtherPanorama, flutter};
constexpr DecorDef sittingCat{cat, 940, 125, 0.65F, everyPanorama, flutter};

// Treats and obstacles.

DrifterDef flowers(float step) {
    // With highest equal to lowest, every flower comes at the same height. The step is left to the
    // level, and level 5 gives its flowers the same 4 as its letters.
    return {.look = {"flower.png", {72, 136}},
            .period = 9500ms,
            .lead = 200,
            .highest = 510,
            .lowest = 510,
            .step = step,
            .depth = Depth::treats};
}

// Heights grow downwards, so highest is the smaller number. Levels 2 and 4 pass 170, which keeps
// whales out of the upper water; level 6 lets them come as high as 70.
DrifterDef whales(Duration period, int highest, float step) {
    return {.look = {"whale1.png", {228, 148}, 2, 400ms},
            .period = period,
            .lead = 300,
            .highest = highest,
            .lowest = 470,
            .step = step,
            .depth = Depth::treats};
}

DrifterDef mowers(Duration period, int lead, int scatter) {
    // The outline is measured from the middle of the picture: its corners reach 160 to either side
    // and 78 up and down, half of 320 by 156. A new picture size needs a new outline.
    return {.look = {"mower.png", {320, 156}, 2, 200ms},
            .period = period,
            .lead = lead,
            .scatter = scatter,
            .highest = 543,
            .lowest = 543,
            .step = 6,
            .outline = {{-160, 0}, {95, -78}, {160, -55}, {50, 78}, {-160, 78}},
            .solid = true,
            .depth = Depth::foremost};
}

DrifterDef zappers(Duration period) {
    return {.look = {"zapper.png", {110, 164}, 2, 400ms},
            .period = period,
            .lead = 400,
            .scatter = 280,
            .highest = 78,
            .lowest = 78,
            .step = 2.5F,
            .solid = true};
}

/// The jellyfish and the bottle share an outline, as far as each one's picture reaches.
std::vector<Vec> floatingOutline(const Look& look) {
    std::vector<Vec> outline{{-61, -45}, {-39, -71}, {1, -79}, {40, -50}, {30, -13}, {41, 25}, {35, 40}, {-41, 40}};
    // Heights above the middle are negative, so the larger value is the lower one. The jellyfish's
    // frame is 100 high, which brings the corners at -71 and -79 down to -50; the bottle's is 160
    // high, and its limit of -80 changes nothing.
    for (Vec& corner : outline) corner.y = std::max(corner.y, -look.frame.height / 2);
    return outline;
}

DrifterDef jellyfish(Duration period) {
    constexpr Look look{"chips.png", {146, 100}, 2, 500ms};
    // The range of heights matters to the letters, which keep clear of a band of 70 above and
    // below the jellyfish. In level 4 there is room above from a height of 150 and room below up
    // to 490, so any height from 80 to 560 leaves at least one side free. One at 120 takes up 50
    // to 190, and the letter then comes in between 190 and 560.
    return {.look = look,
            .period = period,
            .lead = 300,
            .highest = 80,
            .lowest = 560,
            .step = 2,
            .outline = floatingOutline(look),
            .warning = Warning::jellyBand};
}

DrifterDef bottles() {
    constexpr Look look{"jelly2.png", {146, 160}, 2, 500ms};
    // Bottles stay along the surface. While their warning holds, level 6 brings in no letter
    // higher than 250.
    return {.look = look,
            .period = 9700ms,
            .lead = 300,
            .highest = 80,
            .lowest = 80,
            .step = 2,
            .outline = floatingOutline(look),
            .depth = Depth::beforeTreats,
            .warning = Warning::hookZone};
}

// The start dialog's pictures.

IconDef thumbUp(float x = -275) {
    // The default place suits the rows of four pictures in levels 3 to 6. Levels 1 and 2 show only
    // two and pass their own.
    return {"assets/images/thumbsup.png", {116, 160}, {x, 50}, 0.65F};
}
IconDef thumbDown() {
    return {"assets/images/thumbsdown.png", {116, 160}, {150, 50}, 0.65F};
}
IconDef flowerIcon(float x = -150) {
    return {picture("flower.png"), {72, 136}, {x, 50}};
}
IconDef whaleIcon(Vec at = {-110, 50}) {
    return {picture("whaleicon.png"), {192, 148}, at};
}

// The six levels.

LevelDef level1() {
    constexpr Burst blink{3500ms, 505ms};
    return {.habitat = overTheMeadow(),
            .decor = {{racoon, 2700, 150, 1, everyOtherPanorama, blink},
                      {fox, 310, 88, 1, everyOtherPanorama, blink},
                      {frog, 955, 145, 0.4F, everyPanorama, blink}},
            .startY = 150,
            .ceilingY = skyY,
            .letterHeight = anywhereBetween<70, 540>,
            .treat = {.drifter = flowers(2.5F), .openingPeriod = 6000ms},
            .icons = {thumbUp(-55), flowerIcon(55)},
            .music = "SlideLoop.mp3"};
}

// With no obstacles to avoid, letters may come in at any height between the two limits, and
// Hazards is not consulted.
LevelDef level2() {
    return {.habitat = underTheSea(),
            .ceilingY = surfaceY,
            .letterHeight = anywhereBetween<70, 550>,
            .treat = {.drifter = whales(12500ms, 170, 2.5F), .channel = channel::celebration, .showsHearts = true},
            .icons = {thumbUp(-110), whaleIcon({55, 40})},
            .music = "DobroLoop.mp3"};
}

// The mowers' timing and the letters are tied together. clearOfMowers keeps four letters higher up
// because they reach the bug along with a mower, and that holds only while the mowers come
// regularly, hence the scatter of 0. Whoever changes their period, lead or step must check those
// four letters again.
LevelDef level3() {
    return {.habitat = overTheMeadow(),
            .decor = {highButterfly, lowButterfly, sittingCat},
            .startY = 150,
            .ceilingY = skyY,
            .letterHeight = clearOfMowers,
            .treat = {.drifter = flowers(2.5F)},
            .obstacles = {mowers(6750ms, 340, 0)},
            .icons = {thumbUp(), flowerIcon(), thumbDown(), {picture("mowericon.png"), {192, 104}, {280, 50}}},
            .music = "SlideLoop.mp3",
            .reportsChannels = false};
}

LevelDef level4() {
    return {.habitat = underTheSea(),
            .decor = {{.look = {"treasure.png", {237, 110}}, .x = 1350, .feet = 60}},
            .ceilingY = surfaceY,
            .letterHeight = clearOfJellyfish,
            .letterStep = 4,
            .lettersOverPauseDialog = true,
            .treat = {.drifter = whales(15500ms, 170, 4), .channel = channel::celebration, .showsHearts = true},
            .obstacles = {jellyfish(12750ms)},
            .icons = {thumbUp(), whaleIcon(), thumbDown(), {picture("chipsicon.png"), {120, 96}, {270, 50}}},
            .music = "DobroLoop.mp3",
            .reportsChannels = false};
}

// The letters need no check for hazards here, as their range of 200 to 440 lies between the two
// obstacles. By their frames, the zappers reach down to 78 + 82 = 160 and the mowers begin at 543
// - 78 = 465.
LevelDef level5() {
    constexpr Burst blink{4000ms, 600ms};
    return {.habitat = overTheMeadow(),
            .decor = {highButterfly,
                      lowButterfly,
                      {racoon, 2700, 150, 1, everyOtherPanorama, blink},
                      {fox, 310, 68, 1.25F, everyOtherPanorama, blink},
                      {frog, 855, 145, 0.4F, everyPanorama, blink},
                      sittingCat},
            .ceilingY = skyY,
            .letterHeight = anywhereBetween<200, 440>,
            .letterStep = 4,
            .pauseButtonFlaps = false,
            .freezesAfterWin = false,
            .treat = {.drifter = flowers(4), .logsTotal = true},
            .obstacles = {zappers(13325ms), mowers(13325ms, 520, 280)},
            .icons = {thumbUp(), flowerIcon(), thumbDown(), {picture("zappericon.png"), {192, 212}, {260, 100}}},
            .music = "AfricanLoop.mp3"};
}

// Bottles and jellyfish come at different periods, 9700 and 12700 ms, so their overlap keeps
// changing, and the choice of letter height has to look at both. Flyer logs ceilingLine each time
// the turtle begins to touch the ceiling.
LevelDef level6() {
    return {.habitat = underTheSea(),
            .decor = {{.look = {"ship.png", {484, 280}}, .x = -250, .feet = 100, .wrap = {-700, 1680}}},
            .ceilingY = surfaceY + 5,
            .ceilingLine = "hit platform!",
            .letterHeight = clearOfJellyfishAndBottles,
            .letterStep = 4,
            .pauseButtonFlaps = false,
            .freezesAfterWin = false,
            .treat = {.drifter = whales(15500ms, 70, 4), .showsHearts = true},
            .obstacles = {bottles(), jellyfish(12700ms)},
            .icons = {thumbUp(), whaleIcon(), thumbDown(), {picture("bottleicon.png"), {120, 248}, {250, 100}}},
            .music = "FunkyRockaLoopKFix.mp3"};
}

} // namespace

LevelDef levelDef(int number) {
    // The table holds functions and not definitions, so that asking for one level does not build
    // the other five. Their order gives the levels their numbers.
    constexpr std::array levels{level1, level2, level3, level4, level5, level6};
    // Level 1 is at index 0. A number outside 1 to 6 makes at throw std::out_of_range; that goes
    // for 0 too, since -1 turns into a huge index.
    return levels.at(static_cast<std::size_t>(number - 1))();
}

} // namespace pellumire::skyletters
