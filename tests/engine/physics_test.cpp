/*
 * Checks bodies in a physics world by letting game time pass and reading back node positions,
 * velocities and contacts. The fixture ties its world to the visit of the current scene, and
 * bodies move only between start and pause or stop.
 */
#include "engine/physics.h"
#include "support/stage.h"

namespace pellumire {
namespace {

using testing::ElementsAre;

class Physics : public Stage {
protected:
    Body add(Vec at, const BodyDef& def) { return world.add(view().addRectangle({.size = {100, 100}, .at = at}), def); }

    PhysicsWorld world{visit()};
};

TEST_F(Physics, ThirtyUnitsMakeAMetreAndAPausedWorldStandsStill) {
    const Body balloon = add({0, 890}, {.radius = 100, .density = 0.1F});
    balloon.applyImpulse({40, 0});
    // The radius of 100 units is 3.33 m, so the mass is 0.1 * 3.14 * 3.33 * 3.33 = 3.49, and 40 /
    // 3.49 = 11.46 m/s is 344 units a second.
    EXPECT_NEAR(balloon.velocity().x, 344, 1);
    world.setGravity({0, -1.25F});
    player.wait(1s);
    world.start();
    // The rise is 0.5 * 1.25 * 30 * 6.9 * 6.9 = 893 units, from 890 to about 0. The seconds waited
    // before start and after pause must add nothing.
    player.wait(6900ms);
    world.pause();
    player.wait(1s);
    EXPECT_NEAR(balloon.node()->position.y, 0, 10);
}

TEST_F(Physics, ABodyAtRestStillMeetsASensorThatIsMovedOntoIt) {
    const Body resting = add({0, 0}, {});
    const Body sensor = add({500, 0}, {.name = "letter", .type = BodyType::fixed, .sensor = true});
    resting.onContact([&](const Contact& contact) {
        events.push_back(contact.other.name() + (contact.phase == ContactPhase::began ? " began" : " ended"));
    });
    world.start();
    player.wait(5s);
    visit().onFrame([&] { sensor.node()->position.x -= 10; });
    player.wait(2s);
    EXPECT_THAT(events, ElementsAre("letter began", "letter ended"));
    EXPECT_EQ(resting.node()->position, Vec{});
}

TEST_F(Physics, ABodyFallsOnlyOnceItIsDynamicAndWhileItIsSwitchedOn) {
    const Body body = add({0, 0}, {.type = BodyType::fixed});
    const auto fallInASecond = [&] {
        const float before = body.node()->position.y;
        player.wait(1s);
        return body.node()->position.y - before;
    };
    world.setGravity({0, 10});
    world.start();
    EXPECT_EQ(fallInASecond(), 0);
    body.setType(BodyType::dynamic);
    // Falling from rest for a second at 10 m/s² covers 5 m, which is 150 units.
    EXPECT_NEAR(fallInASecond(), 150, 3);
    body.setEnabled(false);
    EXPECT_EQ(fallInASecond(), 0);
}

TEST_F(Physics, AContactHandlerMayRemoveBodiesAndItsWholeScene) {
    // One unit apart, these four overlap and touch as soon as the world runs. The fifth body goes
    // with its node, so the handler must count 4.
    for (int i = 0; i < 4; ++i) add({static_cast<float>(i), 0}, {});
    const Body removed = add({900, 0}, {});
    removed.node()->remove();
    world.onContact([&](const Contact& contact) {
        EXPECT_EQ(world.bodyCount(), 4);
        contact.self.remove();
        world.stop();
        scenes().remove("a");
    });
    world.start();
    player.wait(1s);
    EXPECT_THAT(events, ElementsAre("a willHide", "a didHide", "a destroy"));
    EXPECT_FALSE(removed);
}

} // namespace
} // namespace pellumire
