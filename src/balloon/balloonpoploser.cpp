#include "balloon/scenes.h"
#include "ui/background.h"

namespace pellumire::balloon {
namespace {

/// A moment of empty sky between a lost game and a new one.
class Restart final : public AppScene {
public:
    Restart(App& app, GameScene game) : AppScene(app), game_(game) { addBackground(*this, skyPicture); }

private:
    void willShow() override { scenes().remove(game_.name); }
    void didShow() override {
        visit().after(750ms, [this] { scenes().open(game_.name); });
    }

    GameScene game_;
};

} // namespace

SceneFactory restart(GameScene scene) {
    return sceneOf<Restart>(scene);
}

} // namespace pellumire::balloon
