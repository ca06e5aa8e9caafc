/*
 * Keeps a scene node and its Box2D body in step, and gives scenes a handle that outlives the body.
 * followNode carries a move made by the scene into Box2D, and leadNode carries the simulated place
 * back. Both rely on the last place they stored to tell who moved the node.
 */
#include "engine/body_state.h"

#include <utility>

namespace pellumire {

void BodyState::followNode() {
    // leadNode writes the same value to both sides, so an exact comparison works: only a change
    // made elsewhere resets the body's transform.
    if (node->position == position && node->rotation == rotation) return;
    position = node->position;
    rotation = node->rotation;
    body->SetTransform(toMetres(position), toRadians(rotation));
}

void BodyState::leadNode() {
    // Rounding through metres must not nudge a node that only the scene moves.
    if (body->GetType() == b2_staticBody || !body->IsEnabled()) return;
    node->position = position = toUnits(body->GetPosition());
    if (!body->IsFixedRotation()) node->rotation = rotation = toDegrees(body->GetAngle());
}

void BodyState::destroy() {
    // The pointer is cleared before the body is destroyed, so a second call does nothing.
    if (b2Body* gone = std::exchange(body, nullptr)) gone->GetWorld()->DestroyBody(gone);
    contactHandler = nullptr;
}

Body::operator bool() const {
    return state_ && state_->body != nullptr && state_->node;
}

std::string Body::name() const {
    return state_ ? state_->name : "";
}

Ref<Node> Body::node() const {
    return state_ ? state_->node : Ref<Node>{};
}

float Body::mass() const {
    return *this ? state_->body->GetMass() : 0;
}

Vec Body::velocity() const {
    return *this ? toUnits(state_->body->GetLinearVelocity()) : Vec{};
}

void Body::setVelocity(Vec velocity) const {
    if (*this) state_->body->SetLinearVelocity(toMetres(velocity));
}

void Body::stopSpin() const {
    if (*this) state_->body->SetAngularVelocity(0);
}

void Body::applyForce(Vec force) const {
    // Forces and impulses go to Box2D unconverted, unlike velocities; true wakes a sleeping body.
    if (*this) state_->body->ApplyForceToCenter({force.x, force.y}, true);
}

void Body::applyImpulse(Vec impulse) const {
    if (*this) state_->body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Body::applyAngularImpulse(float impulse) const {
    if (*this) state_->body->ApplyAngularImpulse(impulse, true);
}

void Body::setType(BodyType type) const {
    if (*this) state_->body->SetType(toBox2d(type));
}

void Body::setEnabled(bool enabled) const {
    if (*this) state_->body->SetEnabled(enabled);
}

void Body::remove() const {
    // The copy keeps the state alive while destroy clears the contact handler, which may itself
    // hold the last handle to it.
    if (const auto state = state_) state->destroy();
}

void Body::onContact(std::function<void(const Contact&)> handler) const {
    if (*this) state_->contactHandler = std::move(handler);
}

} // namespace pellumire
