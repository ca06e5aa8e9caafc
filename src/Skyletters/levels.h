#pragma once

#include "Skyletters/letter_heights.h"
#include "Skyletters/scenery.h"
#include "app/channels.h"

namespace pellumire::skyletters {

/// The bug or the turtle.
struct FlyerDef {
    Look moving;
    /// What it does on the ground.
    Sequence grounded;
    /// Its body is the hull of these points.
    std::vector<Vec> outline;
    float bounce = 0;
    /// The push that starts a run, in flaps.
    float startPush = 1;
    /// The speed at which it leaves the ground again by itself.
    float hop = 0;
    /// It runs along the ground: it hops as it leaves it too, and a flap ends the patter of its feet.
    bool runs = false;
    const char* groundSound = nullptr;
    const char* ceilingSound = nullptr;
};

/// The meadow or the sea.
struct HabitatDef {
    Panorama panorama;
    Panorama strips;
    FlyerDef flyer;
    float groundY = 0;
    Color letterColor;
    /// A caught letter says its name, or else its sound.
    bool saysNames = false;
    const char* instruction = nullptr;
};

enum class Depth { behindTreats, treats, beforeTreats, foremost };

/// How an obstacle moves the letters that come after it.
enum class Warning { none, jellyBand, hookZone };

/// A kind of treat or obstacle, which drifts across the screen at regular times.
struct DrifterDef {
    Look look;
    Duration period{};
    /// It sets out this far beyond the right edge, give or take the scatter.
    int lead = 0;
    int scatter = 0;
    /// The range of its centre's height.
    int highest = 0;
    int lowest = 0;
    /// To the left, each tick.
    float step = 0;
    /// Its body is the hull of these points, or else its frame.
    std::vector<Vec> outline;
    bool solid = false;
    Depth depth = Depth::behindTreats;
    Warning warning = Warning::none;
};

struct TreatDef {
    DrifterDef drifter;
    /// Until the first pause the period is this instead, and a little more by chance.
    std::optional<Duration> openingPeriod;
    Channel channel = channel::effect;
    bool showsHearts = false;
    bool logsTotal = false;
};

/// A picture on the start dialog, placed from the dialog's centre.
struct IconDef {
    std::string path;
    Size size;
    Vec at;
    float scale = 1;
};

struct LevelDef {
    HabitatDef habitat;
    std::vector<DecorDef> decor;
    float startY = 120;
    /// The flyer bumps into the sky or the surface at this height.
    float ceilingY = 0;
    const char* ceilingLine = nullptr;
    LetterHeight letterHeight = nullptr;
    float letterStep = 3;
    bool lettersOverPauseDialog = false;
    /// A touch that begins on the pause button flaps the flyer too, since a child who taps anywhere to fly may well
    /// land there.
    bool pauseButtonFlaps = true;
    /// The flyer of a won run stops where it is once the last letter has drifted by.
    bool freezesAfterWin = true;
    TreatDef treat;
    std::vector<DrifterDef> obstacles;
    /// What to catch, beside a thumb up, and what to avoid, beside a thumb down.
    std::vector<IconDef> icons;
    const char* music = nullptr;
    bool reportsChannels = true;
};

LevelDef levelDef(int number);

} // namespace pellumire::skyletters
