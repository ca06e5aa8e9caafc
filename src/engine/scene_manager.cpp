/*
 * Switches between named scenes, one current at a time, with at most one overlay above. A change
 * closes the overlay, builds the incoming scene, hides the outgoing one and shows the new one, in
 * that order. Hooks and callbacks run on the way and may call back into the manager, so scenes are
 * looked up again after them. Removed scenes wait in `discarded_` until `sweep`, which keeps
 * references to them valid while handlers run.
 */
#include "engine/scene_manager.h"

#include "engine/engine.h"

#include <utility>

namespace pellumire {

void SceneManager::open(const std::string& name) {
    requests_.push_back(name);
    // A longer queue means that a call further up the stack is already in the loop below and will
    // serve this request.
    if (requests_.size() > 1) return;
    while (!requests_.empty()) {
        // The entry stays queued during the change, which is what makes nested calls wait. The
        // name is copied because such a call may grow the vector and move its strings.
        change(std::string{requests_.front()});
        requests_.erase(requests_.begin());
    }
}

void SceneManager::change(const std::string& name) {
    closeOverlayAtOnce();
    const std::string outgoing = current_;
    preload(name);
    // An unknown name stops here, with the current scene still showing but the overlay already
    // closed.
    if (find(name) == nullptr) return;

    hideCurrent();
    // Any of these steps may remove the incoming scene.
    Scene* incoming = find(name);
    if (incoming == nullptr) return;
    previous_ = outgoing;
    current_ = name;
    incoming->visit_.reopen();
    incoming->willShow();
    // `willShow` may have removed the scene, which then must not hear that it is shown.
    if (find(current_) == incoming) incoming->didShow();
}

void SceneManager::hideCurrent() {
    // `current_` is emptied first, so a hook that removes this very scene does not hide it a
    // second time.
    Scene* outgoing = find(std::exchange(current_, {}));
    if (outgoing == nullptr) return;
    engine_.touches().forgetFingers();
    outgoing->willHide();
    outgoing->visit_.close();
    outgoing->didHide();
}

void SceneManager::preload(const std::string& name) {
    if (find(name) != nullptr) return;
    if (auto scene = build(name)) scenes_[name] = std::move(scene);
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
    const auto factory = factories_.find(name);
    if (factory != factories_.end()) return factory->second();
    engine_.host().warn("there is no scene named " + name);
    return nullptr;
}

Scene* SceneManager::find(const std::string& name) const {
    const auto entry = scenes_.find(name);
    return entry != scenes_.end() ? entry->second.get() : nullptr;
}

void SceneManager::remove(const std::string& name) {
    // A copy, since the name may be `current()` itself.
    const std::string doomed = name; // NOLINT(performance-unnecessary-copy-initialization)
    if (doomed == current_) closeOverlayAtOnce();
    if (doomed == current_) hideCurrent();
    if (auto entry = scenes_.extract(doomed)) discard(std::move(entry.mapped()));
}

void SceneManager::removeAll() {
    // The app is ending: nothing is hidden or reported, since that could start something new.
    if (overlay_) discard(std::move(overlay_->scene));
    overlay_.reset();
    current_.clear();
    // The map is emptied before the loop, so `destroy` finds no other scene by name.
    for (auto& [name, scene] : std::exchange(scenes_, {})) discard(std::move(scene));
    sweep();
}

void SceneManager::discard(std::unique_ptr<Scene> scene) {
    scene->destroy();
    scene->life_.close();
    scene->view_->remove();
    discarded_.push_back(std::move(scene));
}

void SceneManager::showOverlay(const std::string& name, OverlayDef def) {
    if (current_.empty() || !overlay().empty()) return;
    closeOverlayAtOnce();
    auto built = build(name);
    if (!built) return;

    Scene& scene = *built;
    const Duration fade = def.fade;
    overlay_ = Overlay{.name = name, .def = std::move(def), .scene = std::move(built)};
    engine_.touches().forgetFingers();
    scene.view_->alpha = 0;
    overlay_->fadeIn =
        scene.life_.animate(scene.view_, {.time = fade, .alpha = 1, .then = [&scene] { scene.didShow(); }});
    scene.willShow();
}

void SceneManager::hideOverlay(Duration fade) {
    if (overlay().empty()) return;
    Scene& scene = *overlay_->scene;
    // The parent's method may open a scene or another overlay, which discards this one on the way.
    const auto stillThere = [&] { return overlay_ && overlay_->scene.get() == &scene; };
    // From here `overlay()` is empty and a second `hideOverlay` does nothing. If a scene is opened
    // during the fade, `closeOverlayAtOnce` discards the overlay without another `willHide`.
    overlay_->closing = true;
    overlay_->fadeIn.cancel();
    engine_.touches().forgetFingers();
    scene.willHide();
    // Does nothing if `willHide` has already reported, since the callback is then gone.
    if (stillThere()) reportToParent(false);
    if (!stillThere()) return;

    scene.visit_.close();
    if (fade > Duration::zero()) {
        scene.life_.animate(scene.view_, {.time = fade, .alpha = 0, .then = [this] { discardOverlay(); }});
    } else {
        discardOverlay();
    }
}

void SceneManager::reportToParent(bool accepted) {
    if (!overlay_) return;
    // Taking the callback out before calling it keeps a nested close from reporting twice.
    if (const auto onClose = std::exchange(overlay_->def.onClose, nullptr)) onClose(accepted);
}

void SceneManager::closeOverlayAtOnce() {
    // A loop, because the callbacks of a closing overlay may put up another one.
    while (overlay_) {
        if (overlay_->closing) {
            discardOverlay();
        } else {
            hideOverlay();
        }
    }
}

void SceneManager::discardOverlay() {
    // The overlay is taken out first, so the callbacks below see none and may show a new one.
    Overlay gone = *std::exchange(overlay_, std::nullopt);
    if (gone.def.onClose) gone.def.onClose(false);
    gone.scene->didHide();
    discard(std::move(gone.scene));
}

std::vector<Group*> SceneManager::shownViews() const {
    std::vector<Group*> views;
    if (const Scene* scene = find(current_)) views.push_back(&scene->view());
    if (overlay_) views.push_back(&overlay_->scene->view());
    return views;
}

std::vector<Group*> SceneManager::touchableViews() const {
    std::vector<Group*> views;
    if (overlay_ && !overlay_->closing) views.push_back(&overlay_->scene->view());
    // A modal overlay that is fading out still blocks the scene, so the list is empty until the
    // fade is over.
    if (const Scene* scene = find(current_); scene != nullptr && !hasModalOverlay()) views.push_back(&scene->view());
    return views;
}

} // namespace pellumire
