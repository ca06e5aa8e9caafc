#pragma once

#include "app/app_scene.h"

namespace pellumire::trophies {

/// The robot and the chick, each of which dashes off the screen when its trophy comes out.
class Mascots {
public:
    /// Adds them to the scene, hidden.
    explicit Mascots(AppScene& scene);

    void slideRobot();
    void runChick();
    /// For when the case hides, and their timers end with the visit.
    void putAway();

private:
    void dashOff(const Ref<Node>& mascot, const std::string& sound, Duration time);
    void putRobotAway();
    void putChickAway();

    AppScene& scene_;
    Ref<Image> robot_;
    Ref<Sprite> chick1sprite_;
};

} // namespace pellumire::trophies
