#pragma once

#include "engine/group.h"
#include "engine/physics.h"

/// What the games and the rewards both make their balloons and their bounds from.
namespace pellumire::balloon {

inline constexpr const char* popSoundPath = "assets/audio/soundefx/CompVostrel_01-630nr.mp3";

/// A whole balloon at the parent's origin, which bursts on "pop".
inline Ref<Sprite> addBalloonSprite(Group& parent, const std::string& colour) {
    return parent.addSprite({"assets/images/balloon_" + colour + "sprite.png", {260, 336}},
                            {{.name = "hold"}, {.name = "pop", .start = 2, .count = 3, .time = 150ms, .loops = 1}});
}

/// Light, smooth and springy.
inline BodyDef balloonBody(float radius) {
    return {.radius = radius, .density = 0.1F, .friction = 0, .bounce = 0.9F};
}

/// An unseen wall, floor or ceiling.
struct Bound {
    Vec at;
    Size size;
    float friction = 0;
    float bounce = 0.9F;
};

inline void addBound(PhysicsWorld& world, Group& parent, const Bound& bound) {
    world.add(parent.addGroup({.at = bound.at}),
              {.type = BodyType::fixed, .box = bound.size, .friction = bound.friction, .bounce = bound.bounce});
}

} // namespace pellumire::balloon
