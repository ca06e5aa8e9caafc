/*
 * Runs the app on a virtual clock, and reads back what it draws, plays and stores. Waits, taps and
 * drags come down to step, which advances the time, runs the engine once and checks the picture
 * sizes. What is seen is composed afresh from the engine on each question, while sounds, warnings
 * and opened URLs gather in the Machine, which outlives each App. So restart and the destructor
 * end the App before they touch what it was using there.
 */
#include "support/player.h"

#include "platform/picture_file.h"
#include "scene_table.h"
#include "support/machine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps a few tables until the program ends. Were it unloaded, they would look like leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace pellumire {
namespace {

constexpr const char* settingsFile = "settings.json";

// A picture is a unit square put in place by its transform, so the transformed square gives its
// bounds. The typeface is taken only so that sightsOf can call both overloads alike.
Sight sightOf(const DrawnPicture& picture, Typeface& /*typeface*/) {
    const Rect bounds = picture.transform(Rect{0, 0, 1, 1});
    return {picture.file->path, bounds, picture.tint, picture.cell + 1, bounds};
}

Sight sightOf(const DrawnText& text, Typeface& typeface) {
    const auto [width, height] = text.layout->box;
    return {.name = text.layout->text,
            .bounds = text.transform(Rect{0, 0, width, height}),
            .color = text.color,
            .ink = text.transform(inkOf(typeface, *text.layout))};
}

template <class Drawn> std::vector<Sight> sightsOf(Engine& engine) {
    std::vector<Sight> sights;
    for (const auto& item : engine.compose().items) {
        if (const auto* drawn = std::get_if<Drawn>(&item))
            sights.push_back(sightOf(*drawn, engine.assets().typeface()));
    }
    // Items drawn wholly outside the visible area are no sights; the rest keep their drawing
    // order, which frontMost relies on.
    std::erase_if(sights, [&](const Sight& sight) { return !sight.bounds.overlaps(engine.content().visible()); });
    return sights;
}

std::optional<Sight> frontMost(const std::vector<Sight>& sights, auto matches) {
    const auto found = std::find_if(sights.rbegin(), sights.rend(), matches);
    return found != sights.rend() ? std::optional{*found} : std::nullopt;
}

} // namespace

bool isNamed(const std::string& path, const std::string& name) {
    // The slash keeps a name from matching the tail of another: "page1.png" fits
    // "Abook/page1.png", but "age1.png" does not.
    return path == name || path.ends_with("/" + name);
}

Player::Player(PlayerSetup setup)
    : setup_(std::move(setup)), machine_(std::make_unique<Machine>(findDataFolder(), now_)) {
    // Progress and storedFile have to be on disk before start, which makes the app.
    if (setup_.progress) {
        Settings settings;
        setup_.progress(settings);
        SettingsFile{machine_->folders, *machine_}.save(settings);
    }
    if (setup_.storedFile) machine_->folders.writeDocument(settingsFile, *setup_.storedFile);
    start(setup_.scene);
}

Player::~Player() {
    // Ending the app first lets the warnings of its own shutdown count too.
    app_.reset();
    for (const std::string& warning : takeWarnings()) ADD_FAILURE() << warning;
}

void Player::start(const std::string& scene) {
    machine_->mixer.emplace(*machine_, Mixer::Output::loopback);
    machine_->exitRequested = false;
    auto scenes = sceneTable();
    scenes.insert(scenes.end(), setup_.extraScenes.begin(), setup_.extraScenes.end());
    // The seed goes up with each start, so a restart plays on with another one: 1, then 2.
    app_ = std::make_unique<App>(machine_->platform(), setup_.screen, setup_.seed++, scenes);
    if (!scene.empty()) app_->engine.scenes().open(scene);
    app_->engine.systemEvent(SystemEvent::start);
}

void Player::restart() {
    app_->engine.systemEvent(SystemEvent::exit);
    // Without this, the new app would be made while the old one is still alive.
    app_.reset();
    start(App::firstScene);
}

void Player::step() {
    now_ += stepTime;
    app_->engine.step();
    checkPictureSizes();
}

void Player::checkPictureSizes() {
    const auto check = [this](const DrawnPicture& picture) {
        const std::string& path = picture.file->path;
        // The tests' own pictures are at absolute paths.
        if (path.starts_with('/')) return;
        // try_emplace makes an entry only on the first meeting, so each file is read once; one
        // that cannot be read keeps an empty entry and is passed over from then on.
        auto [known, isNew] = bakedPictures_.try_emplace(path);
        if (isNew) {
            const auto file = readPictureFile(machine_->folders.readAsset(path).value_or(""));
            if (file) known->second = Baked{static_cast<float>(file->width), file->density};
        }
        if (!known->second) return;
        const float pixels =
            picture.cellSize.width > 0 ? picture.cellSize.width * known->second->density : known->second->width;
        const float units = length(picture.transform.xAxis);
        constexpr float rounding = 0.99F;
        // At a build density of 2, a picture drawn 200 units wide needs 396 pixels after the
        // rounding allowance. With 300 it fails, and the message says that it has pixels for only
        // 150. tooSmall_ keeps a path from being reported again at every step.
        if (pixels < PELLUMIRE_PICTURE_DENSITY * units * rounding && tooSmall_.insert(path).second) {
            ADD_FAILURE() << path << " is drawn " << units << " units wide, and has pixels for only "
                          << pixels / PELLUMIRE_PICTURE_DENSITY;
        }
    };
    const Frame frame = app_->engine.compose();
    for (const auto& item : frame.items) {
        if (const auto* picture = std::get_if<DrawnPicture>(&item)) check(*picture);
    }
    for (const DrawnPicture& picture : frame.upcoming) check(picture);
}

void Player::wait(Duration time) {
    // Time passes in whole steps, so a wait that is no multiple of stepTime runs over: with steps
    // of 20 ms, 50 ms become 60.
    for (const Duration end = now_ + time; now_ < end;) step();
}

bool Player::waitUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tried before the first step and once more at the limit, so a limit of zero
    // still gives one look.
    for (const Duration end = now_ + limit; !condition(); step()) {
        if (now_ >= end) return false;
    }
    return true;
}

bool Player::waitForScene(const std::string& name, Duration limit) {
    return waitUntil([&] { return scene() == name; }, limit);
}

void Player::press(Vec at, FingerId finger) {
    app_->engine.touch(finger, TouchPhase::began, at);
}

void Player::move(Vec to, FingerId finger) {
    app_->engine.touch(finger, TouchPhase::moved, to);
}

void Player::release(Vec at, FingerId finger) {
    app_->engine.touch(finger, TouchPhase::ended, at);
}

void Player::tap(Vec at) {
    press(at);
    wait(50ms);
    release(at);
}

void Player::tapText(const std::string& text) {
    tapSight(findText(text), text);
}

void Player::tapPicture(const std::string& name) {
    tapSight(findPicture(name), name);
}

void Player::tapSight(const std::optional<Sight>& sight, const std::string& name) {
    if (sight) {
        tap(sight->centre());
    } else {
        ADD_FAILURE() << "there is no '" << name << "' to tap in " << scene();
    }
}

void Player::drag(Vec from, Vec to, Duration time) {
    press(from);
    // With a time of 200 ms and steps of 20 ms, the finger moves a tenth of the way after each
    // step. A time shorter than one step skips the loop, and with it the division by that time,
    // and the finger goes straight from press to release.
    for (Duration passed = stepTime; passed <= time; passed += stepTime) {
        step();
        move(from + (to - from) * (toSeconds(passed) / toSeconds(time)));
    }
    release(to);
}

void Player::pressBack() {
    app_->engine.key({Key::back, KeyPhase::down});
    app_->engine.key({Key::back, KeyPhase::up});
}

void Player::suspend() {
    app_->engine.systemEvent(SystemEvent::suspend);
}

void Player::resume() {
    app_->engine.systemEvent(SystemEvent::resume);
}

std::string Player::scene() const {
    return app_->engine.scenes().current();
}

std::string Player::overlay() const {
    return app_->engine.scenes().overlay();
}

Vec Player::centre() const {
    return app_->engine.content().centre();
}

std::vector<Sight> Player::texts() const {
    return sightsOf<DrawnText>(app_->engine);
}

std::vector<Sight> Player::pictures() const {
    return sightsOf<DrawnPicture>(app_->engine);
}

std::optional<Sight> Player::findText(const std::string& text) const {
    return frontMost(texts(), [&](const Sight& sight) { return sight.name == text; });
}

std::optional<Sight> Player::findPicture(const std::string& name) const {
    return frontMost(pictures(), [&](const Sight& sight) { return isNamed(sight.name, name); });
}

void Player::screenshot(const std::string& path) {
    renderer().draw(app_->engine.compose(), app_->engine.content());
    if (!renderer().savePng(path)) ADD_FAILURE() << "cannot write " << path;
}

Renderer& Player::renderer() {
    return machine_->renderer(setup_.screen);
}

std::string Player::playing(Channel channel) const {
    const Audio& audio = app_->engine.audio();
    return audio.isPaused(channel) ? "" : audio.pathOn(channel);
}

bool Player::hears(const std::string& name) const {
    for (int number = 1; number <= channelCount; ++number) {
        if (isNamed(playing(Channel{number}), name)) return true;
    }
    return false;
}

const std::vector<Hearing>& Player::heard() const {
    return machine_->heard;
}

int Player::timesHeard(const std::string& name) const {
    return static_cast<int>(
        std::ranges::count_if(heard(), [&](const Hearing& sound) { return isNamed(sound.path, name); }));
}

const std::vector<short>& Player::lastMix() const {
    return machine_->mixer->lastMix();
}

const std::vector<std::string>& Player::console() const {
    return machine_->console;
}

int Player::timesLogged(const std::string& line) const {
    return static_cast<int>(std::ranges::count(console(), line));
}

std::vector<std::string> Player::takeWarnings() {
    // The lock is for warnings written from other threads. Taking them empties the list, so the
    // destructor fails a test only for those that are left.
    const std::scoped_lock lock{machine_->warningsLock};
    return std::exchange(machine_->warnings, {});
}

bool Player::exitRequested() const {
    return machine_->exitRequested;
}

const std::vector<std::string>& Player::openedUrls() const {
    return machine_->openedUrls;
}

const std::filesystem::path& Player::documents() const {
    return machine_->documents.path();
}

std::string Player::savedFile() const {
    return machine_->folders.readDocument(settingsFile, Store::largestFile).bytes;
}

Settings Player::saved() const {
    std::vector<std::string> mended;
    // parse throws on a file that is not JSON, while each value that readSettings lists as mended
    // fails the test and still lets the settings be returned.
    Settings settings = readSettings(nlohmann::json::parse(savedFile()), mended);
    for (const std::string& path : mended) ADD_FAILURE() << "the saved " << path << " is not valid";
    return settings;
}

} // namespace pellumire
