#pragma once

#include "app/app.h"

#include <filesystem>
#include <map>
#include <set>

namespace pellumire {

class Renderer;

/// One screen for each content width: 960 and 1062.
inline constexpr Size narrowScreen{960, 640};
inline constexpr Size wideScreen{1280, 720};

struct PlayerSetup {
    /// Opened at once, in place of the loading chain; none if it is empty.
    std::string scene = App::firstScene;
    Size screen = narrowScreen;
    std::uint32_t seed = 1;
    /// Changes the first-install record, which is then stored before the app starts.
    std::function<void(Settings&)> progress;
    /// The very bytes of "settings.json" before the app starts.
    std::optional<std::string> storedFile;
    /// Scenes of the test's own, or stand-ins for the app's.
    std::vector<SceneEntry> extraScenes;
};

/// A text or a picture that is drawn and at least partly on screen. It may still be covered by another.
struct Sight {
    /// The text itself, or the picture's path.
    std::string name;
    Rect bounds;
    Color color;
    /// Of a sprite, from 1.
    int frame = 1;
    /// Where a text's letters leave ink; a picture's bounds.
    Rect ink;

    Vec centre() const { return bounds.centre(); }
};

struct Hearing {
    Duration time;
    Channel channel;
    std::string path;
};

/// Plays the real app, with its real pictures and recordings, on a virtual clock. It does what a child can, and
/// sees what a child or a parent can. A warning that the test does not take, such as for a missing picture or
/// sound, fails the test, and so does a picture that is drawn larger than its file has pixels for at the build's
/// density. Pictures and sounds are named by their path or its last parts: "Abook/page1.png".
class Player {
public:
    explicit Player(PlayerSetup setup = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    // Waiting.

    void step();
    void wait(Duration time);
    /// Gives false when the time runs out first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Duration limit = 30s);
    [[nodiscard]] bool waitForScene(const std::string& name, Duration limit = 30s);
    /// Since the player was made.
    Duration now() const { return now_; }

    // Doing. Places are in content units.

    void press(Vec at, FingerId finger = 0);
    void move(Vec to, FingerId finger = 0);
    void release(Vec at, FingerId finger = 0);
    /// Down, 50 ms, up.
    void tap(Vec at);
    /// Taps the front-most one, and fails the test if there is none.
    void tapText(const std::string& text);
    void tapPicture(const std::string& name);
    void drag(Vec from, Vec to, Duration time = 200ms);
    void pressBack();
    void suspend();
    void resume();
    /// Ends the app and starts it again, from the loading chain, with the same documents.
    void restart();

    // Seeing.

    std::string scene() const;
    std::string overlay() const;
    Vec centre() const;
    /// Back to front.
    std::vector<Sight> texts() const;
    std::vector<Sight> pictures() const;
    /// The front-most one.
    std::optional<Sight> findText(const std::string& text) const;
    std::optional<Sight> findPicture(const std::string& name) const;
    bool seesText(const std::string& text) const { return findText(text).has_value(); }
    bool seesPicture(const std::string& name) const { return findPicture(name).has_value(); }
    /// Draws the screen into a PNG file, through the app's own renderer.
    void screenshot(const std::string& path);
    /// The app's own renderer, which keeps what it drew last.
    Renderer& renderer();

    // Hearing.

    /// The path of what sounds on a channel; empty while it is idle or paused.
    std::string playing(Channel channel) const;
    bool hears(const std::string& name) const;
    /// Every sound that has started, in order.
    const std::vector<Hearing>& heard() const;
    int timesHeard(const std::string& name) const;
    /// The last step's sound, in mono at `Mixer::loopbackRate`.
    const std::vector<short>& lastMix() const;

    // What a parent could look up.

    const std::vector<std::string>& console() const;
    int timesLogged(const std::string& line) const;
    std::vector<std::string> takeWarnings();
    bool exitRequested() const;
    const std::vector<std::string>& openedUrls() const;
    const std::filesystem::path& documents() const;
    /// "settings.json" as it is on disk now.
    std::string savedFile() const;
    Settings saved() const;

    /// For what no child can do or see, such as opening a scene by name.
    App& app() const { return *app_; }

private:
    class Machine;

    void start(const std::string& scene);
    void checkPictureSizes();
    void tapSight(const std::optional<Sight>& sight, const std::string& name);

    PlayerSetup setup_;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<App> app_;
    Duration now_{};
    struct Baked {
        float width = 0;
        float density = 1;
    };

    /// By path; none for a file that is missing or damaged.
    std::map<std::string, std::optional<Baked>> bakedPictures_;
    std::set<std::string> tooSmall_;
};

/// Whether a path is the name, or ends with it after a slash.
bool isNamed(const std::string& path, const std::string& name);

} // namespace pellumire
