#pragma once

#include "engine/content_area.h"
#include "engine/random.h"
#include "engine/sprite.h"

namespace pellumire::shell {

/// What a player does at one second of the show, in the order of these fields.
struct Cue {
    int second = 0;
    std::optional<Vec> place;
    std::optional<float> scale;
    std::optional<bool> visible;
    /// A sequence to play, or to stand on the first frame of.
    std::string start;
    std::string select;
    std::optional<Vec> moveTo;
    Duration over{};
};

struct Role {
    Sheet sheet;
    /// It is built on the first of these.
    std::vector<Sequence> sequences;
    ImageDef look;
    std::vector<Cue> cues;
    bool behindStageFront = false;
    /// What to play when a sequence ends at a second of the show; without it the sprite stands still.
    std::string (*afterSequence)(int second) = nullptr;
};

/// The players and the wig, back to front, for that content area and screen.
std::vector<Role> stageCast(const ContentArea& content, Random& random);

} // namespace pellumire::shell
