#pragma once

#include "app/app_scene.h"
#include "balloon/levels.h"
#include "engine/physics.h"

namespace pellumire::balloon {

/// What a game is told of a balloon that has been popped.
struct Pop {
    Letter letter;
    Vec at;
    /// Among the balloons in the field, in the order of their release, from 1.
    int place = 1;
};

/// The balloons of a game and the world that they float in. The case-match level has a ceiling and releases them
/// on screen; in every other they rise from below the screen and fly away.
class Field {
public:
    Field(AppScene& scene, const Level& level, std::function<void(const Pop&)> onPop);

    void start();
    void pause() { motion_.pause(); }
    void resume() { motion_.resume(); }

    void release(Letter letter);
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// Now and then, leaves a bug or some hearts above a popped balloon.
    void rollBonus(const Pop& pop);

    /// From now on, a balloon turns see-through as it comes over this place. Its letter does not.
    void keepInSight(Vec place);
    /// From now on, balloons that have flown away are discarded.
    void startCleanupCheck();
    /// Popped or not.
    int countAbove(float y) const;
    void removeBalloons();
    int bodyCount() const { return world_.bodyCount(); }

private:
    struct Balloon {
        Letter correctOrdernum;
        Ref<Group> group;
        Ref<Sprite> sprite;
        Body body;
        bool popped = false;
        Handle relocation;
        std::optional<Duration> firstMetBug;
    };

    bool enclosed() const { return level_.mode == Mode::caseMatch; }
    void addBounds();
    void addBumper();
    void onBalloonPressing(const Body& obstacle, void (Field::*meet)(Balloon&));
    void meetBumper(Balloon& balloon);
    void meetBug(Balloon& balloon);
    bool touch(const Touch& touch);

    AppScene& scene_;
    const Level& level_;
    Size size_;
    std::function<void(const Pop&)> onPop_;
    Ref<Group> layer_;
    Ref<Group> bonuses_;
    Scope motion_{scene_.visit()};
    PhysicsWorld world_{motion_};
    std::vector<Balloon> balloons_;
    bool touchable_ = true;
};

} // namespace pellumire::balloon
