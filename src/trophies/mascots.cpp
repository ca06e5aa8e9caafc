/*
 * Holds two hidden mascots and sends either off the left edge with a sound. A run shows the
 * mascot, slides it through dashOff, and puts it back, hidden, by a timer of the visit; since such
 * timers end with the visit, putAway does the same for both at once.
 */
#include "trophies/mascots.h"

namespace pellumire::trophies {
namespace {

// Each waits behind its own trophy.
constexpr Vec robotPlace{-110, 210};
constexpr Vec chickPlace{320, 240};
// A position in the scene, not an offset from its centre like the two places above.
constexpr float beyondLeftEdge = -450;

constexpr Duration robotTime = 1000ms;
constexpr Duration chickTime = 1500ms;

} // namespace

Mascots::Mascots(AppScene& scene)
    : scene_(scene),
      robot_(scene.view().addImage("assets/images/robot.png", {.size = {250, 450}, .scale = 0.75F, .rotation = -90})),
      chick1sprite_(scene.view().addSprite(
          {.path = "Skyletters/assets/images/chick1scubasprite.png", .frame = {100, 112}},
          {{.name = "hold", .time = 225ms, .loops = 1}, {.name = "run", .count = 2, .time = 225ms}})) {
    putAway();
}

void Mascots::slideRobot() {
    robot_->position = scene_.centre() + robotPlace;
    dashOff(robot_, "assets/audio/soundefx/robotsounds/007.mp3", robotTime);
    // The slide starts 10 ms late and ends at 1010 ms, so the robot is put away after it, at 1050
    // ms.
    scene_.visit().after(robotTime + 50ms, [this] { putRobotAway(); });
}

void Mascots::runChick() {
    chick1sprite_->play("run");
    dashOff(chick1sprite_, "assets/audio/soundefx/bugrun1.mp3", chickTime);
    scene_.visit().after(chickTime + 50ms, [this] { putChickAway(); });
}

void Mascots::putAway() {
    putRobotAway();
    putChickAway();
}

void Mascots::dashOff(const Ref<Node>& mascot, const std::string& sound, Duration time) {
    mascot->show();
    // Captured by value, as the references could be gone when the timer runs.
    scene_.visit().after(10ms, [this, mascot, sound, time] {
        scene_.audio().play(scene_.audio().load(sound), channel::speech);
        scene_.visit().animate(mascot, {.time = time, .x = beyondLeftEdge});
    });
}

void Mascots::putRobotAway() {
    robot_->position = scene_.centre() + robotPlace;
    robot_->hide();
}

void Mascots::putChickAway() {
    chick1sprite_->position = scene_.centre() + chickPlace;
    chick1sprite_->play("hold");
    chick1sprite_->hide();
}

} // namespace pellumire::trophies
