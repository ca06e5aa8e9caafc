#pragma once

#include "app/app_scene.h"
#include "support/player.h"

#include <gmock/gmock.h>

#include <map>

namespace pellumire {

/// For tests of the engine: the real app with empty scenes "a", "b" and "c", of which "a" is showing. Every scene
/// event is written to `events`, and runs the test's hook of the same name, such as "a willHide".
class Stage : public testing::Test {
protected:
    explicit Stage(Size screen = narrowScreen)
        : player{{.scene = "a", .screen = screen, .extraScenes = {blank("a"), blank("b"), blank("c")}}} {}

    Engine& engine() const { return player.app().engine; }
    SceneManager& scenes() const { return engine().scenes(); }
    AppScene& scene(const std::string& name = "a") const { return *built_.at(name); }
    Group& view() const { return scene().view(); }
    Scope& visit() const { return scene().visit(); }

    /// A callback that writes to `events`.
    std::function<void()> note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    void SetUp() override { events.clear(); }
    void TearDown() override { hooks.clear(); }

    std::vector<std::string> events;
    std::map<std::string, std::function<void()>> hooks;

private:
    class Blank final : public AppScene {
    public:
        Blank(App& app, Stage* stage, std::string name) : AppScene(app), stage_(*stage), name_(std::move(name)) {
            stage_.built_[name_] = this;
            tell("create");
        }

    private:
        void willShow() override { tell("willShow"); }
        void didShow() override { tell("didShow"); }
        void willHide() override { tell("willHide"); }
        void didHide() override { tell("didHide"); }
        void willBeRemoved() override { tell("destroy"); }

        void tell(const std::string& phase) {
            const auto hook = stage_.hooks.extract(stage_.events.emplace_back(name_ + " " + phase));
            if (hook) hook.mapped()();
        }

        Stage& stage_;
        std::string name_;
    };

    SceneEntry blank(const std::string& name) { return {name, sceneOf<Blank>(this, name)}; }

    std::map<std::string, AppScene*> built_;

protected:
    Player player;
};

} // namespace pellumire
