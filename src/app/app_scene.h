#pragma once

#include "app/app.h"

namespace pellumire {

/// A scene of this app, with the shared state and services at hand.
class AppScene : public Scene {
public:
    explicit AppScene(App& app) : Scene(app.engine), app_(app) {}

    App& app() const { return app_; }
    MyDataG& mydataG() const { return app_.mydataG; }
    Settings& settings() const { return app_.mydataG.settings; }
    Tracking& tracking() const { return app_.mydataG.tracking; }
    Sfx& sfx() const { return app_.sfx; }
    Audio& audio() const { return app_.engine.audio(); }
    Random& random() const { return app_.engine.random(); }
    SceneManager& scenes() const { return app_.engine.scenes(); }

    /// Of the content area.
    Vec centre() const { return app_.engine.content().centre(); }
    /// Where the back button stands, and the height of the bottom bar.
    Vec corner() const { return {mydataG().bbposX, mydataG().bbposY}; }
    /// What of the screen a child sees whole: clear of its edges, and of the rounded corners of a tablet.
    Rect safeArea() const {
        constexpr float margin = 16;
        const Rect screen = app_.engine.content().visible();
        return {screen.left + margin, screen.top + margin, screen.right - margin, screen.bottom - margin};
    }

    void save() const { app_.save(); }
    void log(std::string_view line) const { app_.engine.host().log(line); }

    /// The action of a button that leaves the scene or starts a run, while its feedback still plays.
    Handle pendingExclusiveAction;

protected:
    /// Raises one of the `tracking` flags that say a scene exists, until this one is removed.
    void markBuilt(bool& existsFlag) {
        existsFlag = true;
        existsFlag_ = &existsFlag;
    }

private:
    void destroy() final {
        if (existsFlag_ != nullptr) *existsFlag_ = false;
        willBeRemoved();
    }
    virtual void willBeRemoved() {}

    App& app_;
    bool* existsFlag_ = nullptr;
};

/// The factory of a scene class whose constructor takes the app and then these arguments.
template <class Kind, class... Arguments> SceneFactory sceneOf(Arguments... arguments) {
    return [=](App& app) { return std::make_unique<Kind>(app, arguments...); };
}

} // namespace pellumire
