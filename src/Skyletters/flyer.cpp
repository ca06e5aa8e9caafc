#include "Skyletters/flyer.h"

#include "Skyletters/sounds.h"

namespace pellumire::skyletters {
namespace {

constexpr Vec gravity{0, 16};
/// Lifts the flyer by 90 units. A flap sets this speed rather than adding to it, so that it does the same whether
/// the flyer is falling or rising: a small child can neither time a tap nor hold back a second one.
constexpr float flapSpeed = 298;
constexpr const char* moving = "moving";

/// An unseen slab across the screen, with its centre at a height.
constexpr Size slab{1200, 162};
Body addSlab(Group& parent, PhysicsWorld& world, float y, float bounce) {
    return world.add(parent.addGroup({.at = {slab.width / 2, y}}),
                     {.type = BodyType::fixed, .box = slab, .friction = 0.2F, .bounce = bounce});
}

} // namespace

Flyer::Flyer(AppScene& scene, PhysicsWorld& world, const LevelDef& level)
    : sprite(scene.view().addSprite(level.habitat.flyer.moving.sheet(),
                                    {level.habitat.flyer.moving.sequence(moving), level.habitat.flyer.grounded},
                                    {.at = {scene.centre().x - 150, level.startY}})),
      scene_(scene), level_(level), def_(level.habitat.flyer),
      body_(world.add(
          sprite,
          {.outline = def_.outline, .density = 0.1F, .friction = 1, .bounce = def_.bounce, .fixedRotation = true})),
      groundSound_(scene.audio().load(def_.groundSound)), ceilingSound_(scene.audio().load(def_.ceilingSound)) {
    sprite->play();
    world.setGravity(gravity);
    addSlab(scene.view(), world, level.habitat.groundY + slab.height / 2, 0).onContact([this](const Contact& contact) {
        meetGround(contact.phase);
    });
    addSlab(scene.view(), world, level.ceilingY - slab.height / 2, 0.1F).onContact([this](const Contact& contact) {
        meetCeiling(contact.phase);
    });
    // Whatever it runs into, nothing pushes it sideways.
    body_.onContact([this, x = sprite->position.x](const Contact&) {
        sprite->position.x = x;
        body_.setVelocity({0, body_.velocity().y});
    });
}

void Flyer::takeOff() {
    rise(flapSpeed * def_.startPush);
}

void Flyer::flap() {
    if (def_.runs) scene_.audio().stop(channel::celebration);
    sprite->play(moving);
    rise(flapSpeed);
}

void Flyer::meetGround(ContactPhase phase) {
    // A tap just as it touches down must not be traded for a hop.
    const bool flapped = body_.velocity().y < -flapSpeed / 2;
    if (flapped || phase == ContactPhase::pressing) return;
    if (phase == ContactPhase::began) {
        // The bug touches down more often than its legs swing.
        if (sprite->sequence() == moving) sprite->play(def_.grounded.name);
        playIfIdle(scene_.audio(), groundSound_, channel::celebration);
    }
    if (phase == ContactPhase::began || def_.runs) rise(def_.hop);
}

void Flyer::meetCeiling(ContactPhase phase) {
    if (phase != ContactPhase::began) return;
    if (level_.ceilingLine != nullptr) scene_.log(level_.ceilingLine);
    playIfIdle(scene_.audio(), ceilingSound_, channel::effect);
}

} // namespace pellumire::skyletters
