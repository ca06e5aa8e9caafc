#pragma once

#include "engine/group.h"
#include "engine/scope.h"

namespace pellumire {

/// A full screen of the app, or an overlay. Its constructor builds it; it is then kept, shown or not, until it
/// is removed. It is destroyed only once every running handler has returned.
class Scene {
public:
    explicit Scene(Engine& engine);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene();

    Group& view() const { return *view_; }
    /// Owns what may run on behind other scenes. It ends when the scene is removed.
    Scope& life() { return life_; }
    /// Owns what belongs to one showing. It ends right after `willHide`, and starts nothing until the next.
    Scope& visit() { return visit_; }

protected:
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    /// The scene is being removed; if it was showing, it has been hidden first.
    virtual void destroy() {}

private:
    friend class SceneManager;

    Ref<Group> view_;
    Scope life_;
    Scope visit_{life_};
};

} // namespace pellumire
