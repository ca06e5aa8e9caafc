/*
 * Gives a scene its root group and removes that group at destruction.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace pellumire {

Scene::Scene(Engine& engine) : view_(std::make_shared<Group>(engine.assets())), life_(engine) {}

Scene::~Scene() {
    view_->remove();
}

} // namespace pellumire
