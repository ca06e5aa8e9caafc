/*
 * Holds the choreography of the stage show as data. stageCast() works out the places from the
 * content area and the screen and returns a Role for each player, with its sheet, sequences, first
 * look and cues by second. Nothing moves here: whoever plays the roles applies a cue when its
 * second comes and asks afterSequence what follows a finished sequence. The show repeats, so a cue
 * at second 0 also resets a player for the next round.
 */
#include "shell/stage_cast.h"

#include <algorithm>

namespace pellumire::shell {
namespace {

// Ties three things together: the flying wig vanishes, the pig starts its wig sequence, and
// afterSequence changes its answer. The wig sets out at 90 and flies for 2200 ms, so it has all
// but landed by then.
constexpr int wigOnSecond = 92;

/// Off stage is beyond the edges of the content area, and beyond those of a screen that is wider still, where
/// not even a slice of a player waiting there shows over the curtains.
struct Wings {
    // With a right edge of 1100 and a halfWidth of 130, a wished x of 1200 is moved out to 1230,
    // while 1300 stays. The halfWidth has to be that of the scaled picture, or a strip of it could
    // show.
    Rect screen;

    /// For a player who is `halfWidth` to either side of the place.
    float right(float x, float halfWidth) const { return std::max(x, screen.right + halfWidth); }
    float left(float x, float halfWidth) const { return std::min(x, screen.left - halfWidth); }
};

/// Cues that only start a sequence.
std::vector<Cue> starts(std::initializer_list<std::pair<int, const char*>> sequences) {
    // The other fields stay empty, so such a cue changes neither place nor scale nor visibility.
    std::vector<Cue> cues;
    for (const auto& [second, name] : sequences) cues.push_back({.second = second, .start = name});
    return cues;
}

Role monkey(Vec centre) {
    const Vec hiding = centre + Vec{-125, 300};
    Role role{.sheet = {"assets/images/monkeyspritesheet.png", {358, 288}},
              .sequences = {{.name = "play", .count = 2, .time = 1000ms}},
              .look = {.at = hiding, .scale = 0.9F},
              .cues = {{.second = 0, .place = hiding, .select = "play"}},
              .behindStageFront = true};
    // Each entrance has its exit at the same position in the list below, 3 to 6 seconds later: up
    // at 22, down at 27. The monkey is placed anew each time because an exit ends at x -250, not
    // at the hiding place's -125.
    for (const int second : {22, 46, 69, 113, 165}) {
        role.cues.push_back(
            {.second = second, .place = hiding, .start = "play", .moveTo = centre + Vec{-150, 0}, .over = 400ms});
    }
    for (const int second : {27, 51, 75, 118, 168}) {
        role.cues.push_back({.second = second, .moveTo = centre + Vec{-250, 300}, .over = 300ms});
    }
    return role;
}

// No afterSequence is set, so only a cue changes the instrument: the violin taken up at 6 stays
// until the rest at 23.
Role ant(Vec centre) {
    return {.sheet = {"assets/images/antviolinsprite.png", {516, 740}},
            .sequences = {{.name = "rest", .start = 1, .count = 2, .time = 990ms},
                          {.name = "violin", .start = 3, .count = 2, .time = 990ms},
                          {.name = "guitar", .start = 5, .count = 2, .time = 990ms}},
            .look = {.at = centre + Vec{-300, 65}, .scale = 0.55F, .anchor = {0.45F, 0.45F}},
            .cues = starts({{0, "rest"},
                            {6, "violin"},
                            {23, "rest"},
                            {58, "violin"},
                            {66, "rest"},
                            {74, "guitar"},
                            {105, "violin"},
                            {113, "rest"},
                            {117, "guitar"},
                            {145, "rest"},
                            {153, "violin"},
                            {161, "rest"}})};
}

// Pounding ends by itself after its loops, and afterSequence then answers dance whatever the
// second. The bug so fills the time between its cues, and the next pound cuts the dance short.
Role drumBug(Vec centre) {
    const Sheet dancing{"assets/images/bugdrumsprite.png", {462, 718}};
    return {
        .sheet = {"assets/images/bugpoundsprite.png", {392, 740}},
        .sequences = {{.name = "stop", .start = 3, .time = 750ms},
                      {.name = "pound", .count = 3, .time = 750ms, .loops = 2, .bounce = true},
                      {.name = "dance", .count = 4, .time = 650ms, .bounce = true, .sheet = dancing}},
        .look = {.at = centre + Vec{330, 125}, .scale = 0.5F},
        .cues = starts(
            {{0, "stop"}, {3, "pound"}, {28, "pound"}, {76, "pound"}, {109, "stop"}, {125, "pound"}, {139, "pound"}}),
        .afterSequence = [](int) -> std::string { return "dance"; }};
}

Role pig(Vec centre) {
    // Frames 1 to 4 serve the cues without the wig and 5 to 8 those with it. By that rule
    // nowiglongblink-4 and nowiglongblink-20 use 7 and 8, as they are cued at 115 and 126, while
    // it is on.
    const auto pair = [](const char* name, int start, int loops = forever) {
        return Sequence{.name = name, .start = start, .count = 2, .time = 500ms, .loops = loops};
    };
    // A blink that ends falls back to the plain sequence for its second: 48 loops of 500 ms from
    // 66 end near 90, below 92, and lead to nowig. The blink cued at 168 has to outlast the round,
    // since an end at 169 would answer wig.
    return {.sheet = {"assets/images/pigspritesheetharmonica2.png", {445, 630}},
            .sequences = {pair("nowig", 1), pair("nowiglongblink-1", 3, 3), pair("nowiglongblink-8", 3, 16),
                          pair("nowiglongblink-24", 3, 48), pair("wig", 5), pair("nowiglongblink-4", 7, 8),
                          pair("nowiglongblink-20", 7, 40), pair("wiglongblink-8", 7, 16)},
            .look = {.at = centre + Vec{12, 135}, .scale = 0.6F},
            .cues = starts({{0, "nowig"},
                            {26, "nowiglongblink-1"},
                            {43, "nowiglongblink-8"},
                            {66, "nowiglongblink-24"},
                            {wigOnSecond, "wig"},
                            {115, "nowiglongblink-4"},
                            {126, "nowiglongblink-20"},
                            {163, "wiglongblink-8"},
                            {168, "nowiglongblink-8"}}),
            .afterSequence = [](int second) -> std::string { return second < wigOnSecond ? "nowig" : "wig"; }};
}

Role wig(Size content, Vec centre, const Wings& wings) {
    const float height = content.height - 330;
    constexpr float scale = 0.65F;
    constexpr float halfWidth = 400 * scale / 2;
    // The cue at 168 shows the wig again at the centre and sends it off. No cue at 0 resets it, so
    // the next flight at 90 starts from where that one ended.
    return {.sheet = {"assets/images/wig.png", {400, 289}},
            .sequences = {{.name = "still"}},
            .look = {.at = {wings.right(content.width + 400, halfWidth), height}, .scale = scale},
            .cues = {{.second = 90, .moveTo = Vec{centre.x, height}, .over = 2200ms},
                     {.second = wigOnSecond, .visible = false},
                     {.second = 168,
                      .place = centre,
                      .visible = true,
                      .moveTo = Vec{wings.right(content.width + 300, halfWidth), centre.y},
                      .over = 1700ms}}};
}

/// The body and the head are sprites of their own, so that the head can wear any hat, but they move as one.
Role spiderPart(Vec centre, const std::string& picture, const std::string& busy, int frames) {
    // Above the content area: half the scaled height is 416 * 0.6 / 2 = 125, less than 180. Body
    // and head both take their places and times from this function, as a difference would pull
    // them apart.
    const Vec aloft{centre.x + 330, -180};
    return {
        .sheet = {picture, {204, 416}},
        .sequences = {{.name = busy, .count = frames, .time = 350ms, .bounce = true}, {.name = "float", .time = 350ms}},
        .look = {.at = aloft, .scale = 0.6F},
        .cues = {{.second = 0, .place = aloft},
                 {.second = 45, .start = "float", .moveTo = centre + Vec{330, -5}, .over = 5000ms},
                 {.second = 50, .start = busy},
                 {.second = 72, .start = "float"},
                 {.second = 74, .start = busy},
                 {.second = 116, .start = "float", .moveTo = aloft, .over = 5000ms}}};
}

Role hornBug(Size content, Vec centre, const Wings& offStage) {
    const float floor = centre.y + 140;
    const float sky = content.height - 430;
    // Running, and at its largest, with the tuba.
    constexpr float halfWidth = 276 * 1.1F / 2;
    // The flying picture is wider but drawn smaller: 320 * 0.75 / 2 = 120, against about 152 for
    // the running one.
    constexpr float flyingHalfWidth = 320 * 0.75F / 2;
    const Vec wings{offStage.right(content.width + 280, halfWidth), floor};
    const Vec nearWings{centre.x + 520, floor};
    // Every entrance sets the scale, because one sprite plays all the acts: without it the sax at
    // 137 would still be drawn at the tuba's 1.1.
    const auto in = [&](int second, const char* horn, Vec from, float scale = 1) {
        return Cue{.second = second,
                   .place = from,
                   .scale = scale,
                   .start = horn,
                   .moveTo = Vec{centre.x + 220, floor},
                   .over = 600ms};
    };
    // Neither sequence nor scale is touched, so the bug keeps its horn while leaving.
    const auto out = [&](int second) { return Cue{.second = second, .moveTo = wings, .over = 400ms}; };
    const Sheet flying{"assets/images/ladybugsheet.png", {320, 252}};

    // The sprite is built on fly, which fits the flying scale and place of its first look; the cue
    // at 0 then moves it to the wings and selects the sax.
    return {.sheet = {"assets/images/bugrun2.png", {276, 320}},
            .sequences = {{.name = "fly", .count = 2, .time = 250ms, .sheet = flying},
                          {.name = "run", .count = 2, .time = 250ms},
                          {.name = "trumpet", .start = 3, .count = 2, .time = 1000ms, .loops = 3},
                          {.name = "sax", .start = 5, .count = 2, .time = 1000ms, .loops = 7},
                          {.name = "tuba", .start = 7, .count = 2, .time = 1000ms, .loops = 3}},
            .look = {.at = {offStage.right(content.width + 320, flyingHalfWidth), sky}, .scale = 0.75F},
            .cues = {
                {.second = 0, .place = wings, .scale = 1, .select = "sax"},
                in(27, "sax", nearWings),
                out(46),
                in(69, "trumpet", nearWings),
                out(75),
                {.second = 90,
                 .place = Vec{offStage.right(content.width + 220, flyingHalfWidth), sky},
                 .scale = 0.75F,
                 .start = "fly",
                 .moveTo = Vec{offStage.left(-265, flyingHalfWidth), sky},
                 .over = 5000ms},
                in(118, "tuba", wings, 1.1F),
                out(133),
                in(137, "sax", wings),
                out(145),
                in(160, "sax", wings),
                out(164),
                {.second = 165,
                 .place = Vec{offStage.left(-content.width - 200, halfWidth), floor},
                 .scale = 1,
                 .start = "run",
                 .moveTo = wings,
                 .over = 5000ms},
            }};
}

} // namespace

std::vector<Role> stageCast(const ContentArea& area, Random& random) {
    const Size content = area.size;
    const Vec centre = area.centre();
    const Wings wings{area.visible()};
    // One of three heads, drawn once for each cast; each has to share the body's frame size, which
    // spiderPart() fixes for both.
    const std::string head = "assets/images/spidersheethead" + std::to_string(random.between(1, 3)) + ".png";
    return {monkey(centre),
            ant(centre),
            drumBug(centre),
            pig(centre),
            wig(content, centre, wings),
            spiderPart(centre, "assets/images/spidersheetnohead.png", "drumming", 4),
            spiderPart(centre, head, "bobbing", 2),
            hornBug(content, centre, wings)};
}

} // namespace pellumire::shell
