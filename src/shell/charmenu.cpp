#include "shell/main_menu.h"
#include "shell/scenes.h"
#include "shell/stage_show.h"
#include "ui/background.h"
#include "ui/hide_rule.h"

#include <array>

namespace pellumire::shell {
namespace {

struct Puff {
    const char* picture;
    const char* glow;
    Size size;
    float scale;
    float labelSize;
    float labelDrop;
};

constexpr Puff largePuff{"assets/images/screencloud2.png", "assets/images/cloudglow2.png", {300, 300}, 0.7F, 40, 60};
constexpr Puff smallPuff{"assets/images/screencloud4.png", "assets/images/cloudglow4.png", {200, 200}, 0.65F, 35, 0};

struct Cloud {
    Entry entry;
    Puff puff = largePuff;
    /// From the centre of the content area.
    Vec home;
    float turn = 0;
    float iconDrop = 0;
    float iconScale = 0.7F;

    Easing easing;
    /// How far it drifts out: to either side, and between these heights.
    int reach = 40;
    int highest = -30;
    int lowest = 10;
    bool turnsOnReturn = true;
    /// The offset that it floats in from, less the centre of the content area.
    Vec entersFrom{-490, -350};
};

constexpr std::array<Cloud, 4> clouds{{
    {.entry = Entry::games, .home = {-320, -200}, .turn = -30, .easing = easing::inOutCubic},
    {.entry = Entry::books, .home = {0, -200}, .easing = easing::inOutQuad, .lowest = -30},
    {.entry = Entry::trophies,
     .home = {320, -200},
     .turn = 45,
     .iconDrop = 20,
     .iconScale = 0.8F,
     .easing = easing::outInQuad},
    {.entry = Entry::settings,
     .puff = smallPuff,
     .home = {0, -25},
     .easing = easing::inOutSine,
     .reach = 80,
     .highest = -7,
     .lowest = 2,
     .turnsOnReturn = false,
     .entersFrom = {-490, -300}},
}};

/// The main menu with music: four floating clouds over the stage show. Music and show pause and go on together.
class StageMenu final : public MainMenu {
public:
    explicit StageMenu(App& app) : MainMenu(app, true) {
        view().addImage("assets/images/bgstage2.jpg",
                        {.size = backgroundSize, .at = {centre().x, mydataG().deviceH}, .anchor = {0.5F, 1}});
        // The monkey rises there from behind the stage front, and no cymbal of his may cover a cloud.
        const auto backstage = view().addGroup();
        for (const Cloud& cloud : clouds) addCloud(cloud);
        show_.emplace(*this, *backstage);
        addExitButton();
        audio().play(audio().load("assets/audio/loops/HarmonicaBeats2.mp3"), channel::menuMusic, forever);
        pauseMenu();
        markBuilt(tracking().charmenucreated);
    }

private:
    struct Floating {
        Cloud cloud;
        Ref<Group> group;
    };

    void addCloud(const Cloud& cloud) {
        // The outer group turns about the corner of the content area, which swings the cloud as well as tilting it.
        const auto group = view().addGroup();
        const auto button = group->addGroup({.at = centre() + cloud.home});
        const Puff& puff = cloud.puff;
        button->addImage(puff.picture, {.size = puff.size, .scale = puff.scale, .rotation = cloud.turn});
        addIcon(*button, cloud.entry, {0, cloud.iconDrop}, cloud.iconScale);
        button->addText(labelOf(cloud.entry),
                        {.size = puff.labelSize, .at = {0, puff.labelDrop}, .color = palette::steelBlue});
        const auto glow = button->addImage(puff.glow, {.size = puff.size, .scale = puff.scale});
        if (cloud.entry == Entry::games) addGamesLock(*button, {0, -10});
        const auto square = button->addHitArea({.size = puff.size});
        square->setScale(puff.scale);
        wire(cloud.entry, square, glow);
        floating_.push_back({cloud, group});
    }

    void restartFloats() {
        for (const Floating& each : floating_) {
            each.group->position = centre() + each.cloud.entersFrom;
            drift(each, false);
        }
    }

    void drift(const Floating& floating, bool out) {
        const Cloud& cloud = floating.cloud;
        Motion motion{.time = std::chrono::milliseconds{random().between(2000, 3500)},
                      .x = out ? random().units(-cloud.reach, cloud.reach) : random().units(-15, 15),
                      .y = out ? random().units(cloud.highest, cloud.lowest) : -10,
                      .easing = cloud.easing,
                      .then = [this, &floating, out] { drift(floating, !out); }};
        if (out || cloud.turnsOnReturn) motion.rotation = random().units(-2, 2);
        visit().animate(floating.group, motion);
    }

    void pauseMenu() override {
        audio().pause(channel::menuMusic);
        show_->pause();
        settings().timersPaused = true;
    }

    void resumeMenu() {
        audio().resume(channel::menuMusic);
        show_->resume();
    }

    void resumeGame() override {
        log("Game is resuming cuz resumeGame ");
        resumeMenu();
    }

    void willShow() override { restartFloats(); }

    void didShow() override {
        showGamesLock();
        resumeMenu();
    }

    void willHide() override {
        pauseMenu();
        silenceChannels(*this, {.spareLoadingCue = true});
    }

    void willBeRemoved() override { audio().stop(channel::menuMusic); }

    std::vector<Floating> floating_;
    std::optional<StageShow> show_;
};

} // namespace

SceneFactory mainMenu() {
    return sceneOf<StageMenu>();
}

} // namespace pellumire::shell
