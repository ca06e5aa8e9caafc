#pragma once

#include "app/mydata_g.h"
#include "app/settings_file.h"
#include "app/sfx.h"
#include "engine/engine.h"

namespace pellumire {

class App;

using SceneFactory = std::function<std::unique_ptr<Scene>(App&)>;

struct SceneEntry {
    std::string name;
    SceneFactory make;
};

/// One run of the app: the engine, and all that its scenes share.
class App {
    SettingsFile settingsFile_;

public:
    static constexpr const char* firstScene = "mainpreloadscreen";

    /// Start-up, but for its last step: the caller opens `firstScene`.
    App(Platform platform, Size screen, std::uint32_t seed, const std::vector<SceneEntry>& scenes);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    Engine engine;
    MyDataG mydataG;
    Sfx sfx{engine.audio(), mydataG.settings};

    /// Writes the whole settings record before it returns.
    void save() { settingsFile_.save(mydataG.settings); }
    /// Says that debug mode is on, if it is. It attaches nothing: a file must not open a way into the app.
    void setDebugMode() const;

private:
    Scope run_{engine};
};

} // namespace pellumire
