#pragma once

#include "engine/scene.h"

#include <map>
#include <string>

namespace pellumire {

struct OverlayDef {
    /// Keeps every touch from the scene beneath.
    bool modal = true;
    Duration fade{};
    /// The parent's method: it hears exactly once how the overlay closed. See `reportToParent`.
    std::function<void(bool accepted)> onClose;
};

/// Builds, shows, keeps and removes scenes, by name.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

    /// Closes the overlay, builds the scene if need be, hides the current scene and shows the new one. Asked for
    /// in the middle of another change, it follows as soon as that one is complete.
    void open(const std::string& name);
    /// Builds a scene without showing it.
    void preload(const std::string& name);
    /// Discards a scene, if it exists. It is built anew when it is next opened.
    void remove(const std::string& name);
    void removeAll();

    /// Builds an overlay anew and shows it over the current scene; nothing happens while one is up.
    void showOverlay(const std::string& name, OverlayDef def);
    void hideOverlay(Duration fade = {});
    /// For an overlay's `willHide`. One that does not call this reports "not accepted" straight afterwards.
    void reportToParent(bool accepted);

    /// Each is empty when there is no such scene.
    const std::string& current() const { return current_; }
    const std::string& previous() const { return previous_; }
    std::string overlay() const { return overlay_ && !overlay_->closing ? overlay_->name : ""; }
    /// The scene of that name, if it is built.
    Scene* find(const std::string& name) const;

    /// The views on screen, back to front.
    std::vector<Group*> shownViews() const;
    /// The views that a touch can reach, front to back.
    std::vector<Group*> touchableViews() const;
    bool hasModalOverlay() const { return overlay_ && overlay_->def.modal; }
    /// Destroys removed scenes; only safe while no handler is running.
    void sweep() { discarded_.clear(); }

private:
    struct Overlay {
        std::string name;
        OverlayDef def;
        std::unique_ptr<Scene> scene;
        Handle fadeIn;
        bool closing = false;
    };

    std::unique_ptr<Scene> build(const std::string& name);
    void change(const std::string& name);
    void hideCurrent();
    void closeOverlayAtOnce();
    void discardOverlay();
    void discard(std::unique_ptr<Scene> scene);

    Engine& engine_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> discarded_;
    std::optional<Overlay> overlay_;
    std::string current_;
    std::string previous_;
    std::vector<std::string> requests_;
};

} // namespace pellumire
