/*
 * Runs a Box2D world in step with the display tree. add() ties a node to a body through a shared
 * state, and Box2D's user data points back to that state. Each step drops the bodies whose nodes
 * are gone, lets the rest follow their nodes, advances the world and then has the bodies lead
 * their nodes. Contacts are only recorded while Box2D is stepping, and reach the handlers once the
 * nodes are up to date.
 */
#include "engine/body_state.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pellumire {
namespace {

// The iterations that Box2D recommends.
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

std::unique_ptr<b2Shape> shapeOf(const Node& node, const BodyDef& def) {
    if (def.radius > 0) {
        auto circle = std::make_unique<b2CircleShape>();
        // Box2D works in metres, so a radius of 15 units becomes 0.5.
        circle->m_radius = def.radius / unitsPerMetre;
        return circle;
    }
    auto polygon = std::make_unique<b2PolygonShape>();
    // Box2D has a fixed limit on polygon corners, so a longer outline is refused here by name
    // before it reaches Set().
    if (def.outline.size() > b2_maxPolygonVertices) throw std::invalid_argument(def.name + " has too many corners");
    if (def.outline.empty()) {
        const Size box = def.box.width > 0 ? def.box : node.size();
        // SetAsBox() takes half the width and half the height, measured from the centre.
        const b2Vec2 half = toMetres(Vec{box.width, box.height} * 0.5F);
        polygon->SetAsBox(half.x, half.y);
    } else {
        std::vector<b2Vec2> corners(def.outline.size());
        std::ranges::transform(def.outline, corners.begin(), toMetres);
        polygon->Set(corners.data(), static_cast<int>(corners.size()));
    }
    return polygon;
}

} // namespace

/// Box2D's world, and the contacts that it reported during the step.
class PhysicsWorld::Simulation final : public b2ContactListener {
public:
    // Shares ownership of both states, so a report stays usable even if an earlier handler removes
    // one of the bodies.
    struct Report {
        ContactPhase phase;
        std::shared_ptr<BodyState> first;
        std::shared_ptr<BodyState> second;
    };

    Simulation() {
        // Box2D stops updating a contact once both bodies sleep, which would end the pressing
        // reports of a resting pair.
        world.SetAllowSleeping(false);
        world.SetContactListener(this);
    }

    b2World world{{0, 0}};
    std::vector<Report> reports;

private:
    void BeginContact(b2Contact* contact) override { note(ContactPhase::began, *contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override { note(ContactPhase::pressing, *contact); }
    void EndContact(b2Contact* contact) override { note(ContactPhase::ended, *contact); }

    // Box2D calls this in the middle of a step, when bodies can be neither created nor destroyed,
    // so the contact is stored for later instead of being handed to a handler.
    void note(ContactPhase phase, b2Contact& contact) {
        // Outside a step a contact ends only because a body was taken away or switched off.
        if (world.IsLocked())
            reports.push_back({phase, stateOf(*contact.GetFixtureA()), stateOf(*contact.GetFixtureB())});
    }

    static std::shared_ptr<BodyState> stateOf(b2Fixture& fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
        return reinterpret_cast<BodyState*>(fixture.GetBody()->GetUserData().pointer)->shared_from_this();
    }
};

PhysicsWorld::PhysicsWorld(Scope& owner) : scope_(owner), simulation_(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Must come before the members go: the frame callback holds a bare pointer to this object, and
    // the bodies belong to the Box2D world.
    stop();
}

void PhysicsWorld::start() {
    // A second start while running would otherwise add another callback and step the world twice a
    // frame.
    if (!stepping_.active()) stepping_ = scope_.onFrame([this] { step(); });
}

void PhysicsWorld::stop() {
    pause();
    for (const auto& state : std::exchange(bodies_, {})) state->destroy();
}

void PhysicsWorld::setGravity(Vec gravity) {
    simulation_->world.SetGravity({gravity.x, gravity.y});
}

int PhysicsWorld::bodyCount() const {
    return simulation_->world.GetBodyCount();
}

Body PhysicsWorld::add(const Ref<Node>& node, const BodyDef& def) {
    const auto state = bodies_.emplace_back(std::make_shared<BodyState>());
    state->node = node;
    state->name = def.name;
    state->position = node->position;
    state->rotation = node->rotation;

    b2BodyDef body;
    body.type = toBox2d(def.type);
    body.position = toMetres(node->position);
    body.angle = toRadians(node->rotation);
    body.fixedRotation = def.fixedRotation;
    body.angularDamping = def.angularDamping;
    // This bare pointer owns nothing. It holds good because the state stays in the list for as
    // long as its body exists.
    body.userData.pointer = reinterpret_cast<std::uintptr_t>(state.get());
    state->body = simulation_->world.CreateBody(&body);

    const auto shape = shapeOf(*node, def);
    b2FixtureDef fixture;
    fixture.shape = shape.get();
    fixture.density = def.density;
    fixture.friction = def.friction;
    fixture.restitution = def.bounce;
    fixture.isSensor = def.sensor;
    // Box2D copies the shape into the fixture, so the local one may be freed on return.
    state->body->CreateFixture(&fixture);
    return Body{state};
}

void PhysicsWorld::step() {
    for (const auto& state : bodies_) {
        if (!state->node) state->destroy();
    }
    // Also clears out states whose body was already gone before this step.
    std::erase_if(bodies_, [](const auto& state) { return state->body == nullptr; });

    for (const auto& state : bodies_) state->followNode();
    simulation_->world.Step(toSeconds(stepTime), velocityIterations, positionIterations);
    for (const auto& state : bodies_) state->leadNode();

    // Takes the reports out of the simulation, so each is told once and the next step starts with
    // an empty list.
    for (const auto& [phase, first, second] : std::exchange(simulation_->reports, {})) {
        // Any handler may remove a body or leave the scene, which ends the news for those after it.
        const auto tell = [this](const std::function<void(const Contact&)>& handler, const Contact& contact) {
            // It runs as a copy, since removing a body lets go of its handler.
            if (handler && contact.self && contact.other && scope_.isOpen()) std::function{handler}(contact);
        };
        // The checks in tell() are made afresh for each call. If the first body's handler removes
        // the second body, neither the second body's handler nor the world's hears of this
        // contact.
        tell(first->contactHandler, {phase, Body{first}, Body{second}});
        tell(second->contactHandler, {phase, Body{second}, Body{first}});
        tell(contactHandler_, {phase, Body{first}, Body{second}});
    }
}

} // namespace pellumire
