#pragma once

#include "engine/scope.h"

#include <string>

namespace pellumire {

/// Positions, sizes and velocities are in content units; gravity, densities, forces and impulses are metric.
inline constexpr float unitsPerMetre = 30;

enum class BodyType {
    /// Moves only when its node is moved.
    fixed,
    /// Moves at its velocity; nothing pushes it.
    kinematic,
    dynamic,
};

/// The shape is the circle if there is a radius, else the outline's hull, else the box, else the node's own box.
struct BodyDef {
    std::string name;
    BodyType type = BodyType::dynamic;
    float radius = 0;
    /// Around the node's position.
    std::vector<Vec> outline;
    Size box;
    float density = 1;
    float friction = 0.3F;
    float bounce = 0.2F;
    /// Reports contacts and never pushes.
    bool sensor = false;
    bool fixedRotation = false;
    float angularDamping = 0;
};

enum class ContactPhase {
    began,
    /// The pre-contact event: it comes on each step in which two solid bodies press on each other.
    pressing,
    ended,
};

struct BodyState;
struct Contact;

/// A handle to a node's body. The body ends with its node or its world; the handle then tests false and does
/// nothing. To move a body, set its node's position or rotation.
class Body {
public:
    Body() = default;
    explicit Body(std::shared_ptr<BodyState> state) : state_(std::move(state)) {}

    explicit operator bool() const;
    bool operator==(const Body&) const = default;
    std::string name() const;
    Ref<Node> node() const;

    float mass() const;
    Vec velocity() const;
    void setVelocity(Vec velocity) const;
    void stopSpin() const;
    /// Acts at the centre, during the next step only.
    void applyForce(Vec force) const;
    void applyImpulse(Vec impulse) const;
    void applyAngularImpulse(float impulse) const;
    void setType(BodyType type) const;
    /// A body that is switched off stays where it is and takes no part in contacts.
    void setEnabled(bool enabled) const;
    /// Takes the body away and leaves the node on screen.
    void remove() const;

    /// Hears this body's contacts, always with this body as `self`.
    void onContact(std::function<void(const Contact&)> handler) const;

private:
    std::shared_ptr<BodyState> state_;
};

struct Contact {
    ContactPhase phase = ContactPhase::began;
    Body self;
    Body other;
};

/// A scene's own physics world. It starts paused, and its bodies never sleep. Contacts are handed over after the
/// step, so a handler may change any body. A body lies at its node's position in the node's parent.
class PhysicsWorld {
public:
    /// The world stands still for good when its owner ends.
    explicit PhysicsWorld(Scope& owner);
    ~PhysicsWorld();

    void start();
    void pause() { stepping_.cancel(); }
    /// Pauses the world and takes every body away.
    void stop();
    void setGravity(Vec gravity);

    Body add(const Ref<Node>& node, const BodyDef& def);
    int bodyCount() const;
    /// Hears every contact in the world, after the two bodies' own handlers.
    void onContact(std::function<void(const Contact&)> handler) { contactHandler_ = std::move(handler); }

private:
    class Simulation;

    void step();

    Scope scope_;
    Handle stepping_;
    std::unique_ptr<Simulation> simulation_;
    std::vector<std::shared_ptr<BodyState>> bodies_;
    std::function<void(const Contact&)> contactHandler_;
};

} // namespace pellumire
