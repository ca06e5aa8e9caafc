#include "app/cheers.h"
#include "balloon/balloon_parts.h"
#include "balloon/rewards.h"
#include "balloon/scenes.h"
#include "ui/background.h"
#include "ui/hide_rule.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace pellumire::balloon {
namespace {

struct ArchPlace {
    const char* letter;
    Vec at;
    /// In turns a second, where the balloons spin.
    float spin;
    /// Where the arch drops, its bodies start squeezed together in one row and push one another apart. The outermost
    /// balloons take the inner slots on the far side, so that they stay on screen.
    float slot;
};

constexpr std::array<ArchPlace, 7> arch{{
    {"W", {-450, 0}, 0.5F, 1},
    {"i", {-300, -50}, 1, -3},
    {"n", {-150, -100}, -0.5F, -2},
    {"n", {0, -150}, -1, 0},
    {"e", {150, -100}, 0.25F, 2},
    {"r", {300, -50}, -0.25F, 3},
    {"!", {450, 0}, 0.5F, -1},
}};
constexpr std::size_t lastBalloon = arch.size() - 1;
/// With the outer balloons' bellies.
constexpr float archWidth = 1120;
constexpr float bodyRadius = 10;
constexpr float slotWidth = 14;
/// A little over the speed of a fall from the ceiling. The floor gives back more than it takes, and would otherwise
/// speed a balloon up until no child could catch it.
constexpr float topSpeed = 300;

/// Seven balloons that spell "Winner!", each with a sound inside.
class Winner final : public AppScene {
public:
    Winner(App& app, int level) : AppScene(app), reward_(rewardFor(level)) {
        addBackground(*this, skyPicture);
        // A narrow screen would cut the outer balloons in two, so there the whole show is drawn a little smaller.
        const float fit = std::min(1.F, app.engine.content().visible().size().width / archWidth);
        const auto stage = view().addGroup({.at = centre() * (1 - fit)});
        stage->setScale(fit);
        arch_ = stage->addGroup();
        for (std::size_t index = 0; index < arch.size(); ++index) addBalloon(index);
        if (reward_.motion != ArchMotion::bob) addBounds();
    }

private:
    void addBalloon(std::size_t index) {
        const ArchPlace& place = arch[index];
        const Vec drawnAt = centre() + place.at;
        const Vec bodyAt = reward_.motion == ArchMotion::drop ? Vec{centre().x + place.slot * slotWidth, 0} : drawnAt;
        const auto carrier = arch_->addGroup({.at = bodyAt});
        if (reward_.motion != ArchMotion::bob) bodies_.push_back(world_.add(carrier, balloonBody(bodyRadius)));
        if (reward_.spins) spin(bodies_.back(), place.spin);

        const auto balloon = carrier->addGroup({.at = drawnAt - bodyAt});
        if (hidesRobot(index))
            robot_ = balloon->addImage("assets/images/robot.png", {.size = {250, 450}, .visible = false});
        const auto sprite = addBalloonSprite(*balloon, reward_.colour);
        const auto letter = balloon->addText(place.letter, {.size = 78});
        balloon->addHitArea({.size = {150, 200}})->onTouch([this, index, sprite, letter](const Touch& touch) {
            if (touch.began() && letter->visible) {
                sprite->play("pop");
                letter->hide();
                pop(index);
            }
            // One touch pops every balloon that it lands on.
            return false;
        });
        sounds_.push_back(audio().load(reward_.soundPath(index)));
    }

    static void spin(const Body& body, float turnsPerSecond) {
        constexpr float metres = bodyRadius / unitsPerMetre;
        const float inertia = body.mass() * metres * metres / 2;
        body.applyAngularImpulse(inertia * 2 * std::numbers::pi_v<float> * turnsPerSecond);
    }

    void addBounds() {
        const auto [width, height] = app().engine.content().size;
        const auto add = [this](Vec at, Size size, float bounce) {
            addBound(world_, view(), {.at = at, .size = size, .friction = 0.2F, .bounce = bounce});
        };
        add({-100, height / 2}, {100, 1000}, 0.9F);
        add({width + 100, height / 2}, {100, 1000}, 0.9F);
        if (reward_.motion == ArchMotion::drop) {
            add({width / 2, height - 300}, {width + 200, 100}, 0.9F);
        } else {
            add({width / 2, height - 10}, {width + 200, 100}, reward_.floorBounce);
            add({width / 2, 25}, {width + 200, 10}, reward_.ceilingBounce);
        }
    }

    void willShow() override {
        if (reward_.motion == ArchMotion::bob) {
            visit().alternate(arch_, {.time = 400ms, .y = 20}, {.time = 400ms, .y = 0});
            return;
        }
        world_.setGravity({0, 2.25F});
        world_.start();
        visit().onFrame([this] {
            // Bodies that jostle must not carry their balloons off the side of the screen.
            for (const Body& body : bodies_) body.setVelocity({0, std::clamp(body.velocity().y, -topSpeed, topSpeed)});
        });
    }

    void didShow() override {
        visit().play(audio().load("assets/audio/soundefx/winner/clap.mp3"), channel::gameMusic, [this](SoundEnd end) {
            if (end != SoundEnd::playedOut || !reward_.instructs || tracking().instpopwinners) return;
            audio().play(audio().load("assets/audio/instructions/popballoons.mp3"), channel::celebration);
            tracking().instpopwinners = true;
        });
        restartIdleTimeOut();
        audio().play(audio().load(longCheers.any(random())), channel::speech);
    }

    void willHide() override { silenceChannels(*this, {.report = true}); }

    bool hidesRobot(std::size_t index) const { return reward_.hidesRobot && index == lastBalloon; }

    void pop(std::size_t index) {
        audio().play(popSound_, channel::effect);
        audio().play(sounds_[reward_.byPopOrder && !hidesRobot(index) ? nextSound_++ : index], channel::speech);
        if (hidesRobot(index)) freeRobot();
        restartIdleTimeOut();
        if (++popCount_ < arch.size()) return;
        visit().after(reward_.endDelay, [this] {
            visit().play(sfx().menuchange, channel::button, [this](SoundEnd) { scenes().open(menuScene); });
        });
    }

    void freeRobot() {
        robot_->show();
        visit().after(500ms, [this] {
            robot_->position = bodies_[lastBalloon].node()->position;
            arch_->insert(robot_);
            robot_->rotation = -90;
            visit().animate(robot_, {.time = 1000ms, .x = -400});
        });
    }

    void restartIdleTimeOut() {
        idleTimeOut_.cancel();
        idleTimeOut_ = visit().after(25s, [this] { scenes().open(menuScene); });
    }

    const Reward& reward_;
    const Sound popSound_ = audio().load(popSoundPath);
    std::vector<Sound> sounds_;
    PhysicsWorld world_{visit()};
    std::vector<Body> bodies_;
    Ref<Group> arch_;
    Ref<Image> robot_;
    Handle idleTimeOut_;
    std::size_t popCount_ = 0;
    std::size_t nextSound_ = 0;
};

} // namespace

SceneFactory reward(int level) {
    return sceneOf<Winner>(level);
}

} // namespace pellumire::balloon
