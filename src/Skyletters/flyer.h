#pragma once

#include "Skyletters/levels.h"
#include "app/app_scene.h"
#include "engine/physics.h"

namespace pellumire::skyletters {

/// The bug or the turtle, with the ground and the ceiling that it moves between. It only ever goes up and down.
class Flyer {
public:
    Flyer(AppScene& scene, PhysicsWorld& world, const LevelDef& level);
    Flyer(const Flyer&) = delete;
    Flyer& operator=(const Flyer&) = delete;

    const Ref<Sprite> sprite;

    void takeOff();
    void flap();
    /// Leaves it hanging where it is.
    void freeze() const { body_.setEnabled(false); }

private:
    void rise(float speed) const { body_.setVelocity({0, -speed}); }
    void meetGround(ContactPhase phase);
    void meetCeiling(ContactPhase phase);

    AppScene& scene_;
    const LevelDef& level_;
    const FlyerDef& def_;
    Body body_;
    Sound groundSound_;
    Sound ceilingSound_;
};

} // namespace pellumire::skyletters
