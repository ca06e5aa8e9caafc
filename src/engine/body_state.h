#pragma once

// The inside of a `Body`; for the physics sources only, so that Box2D stays out of the scenes' sight.

#include "engine/physics.h"

#include <box2d/box2d.h>

namespace pellumire {

struct BodyState : std::enable_shared_from_this<BodyState> {
    /// Null once the body is gone.
    b2Body* body = nullptr;
    Ref<Node> node;
    std::string name;
    std::function<void(const Contact&)> contactHandler;
    /// Where the last step left the node. If it is anywhere else, the scene has moved it.
    Vec position;
    float rotation = 0;

    void followNode();
    void leadNode();
    void destroy();
};

inline b2Vec2 toMetres(Vec units) {
    return {units.x / unitsPerMetre, units.y / unitsPerMetre};
}

inline Vec toUnits(b2Vec2 metres) {
    return Vec{metres.x, metres.y} * unitsPerMetre;
}

inline b2BodyType toBox2d(BodyType type) {
    if (type == BodyType::fixed) return b2_staticBody;
    return type == BodyType::kinematic ? b2_kinematicBody : b2_dynamicBody;
}

} // namespace pellumire
