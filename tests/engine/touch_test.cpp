/*
 * Checks which node a touch reaches and what becomes of it afterwards: focus, taps, scrolling and
 * radio buttons. The player presses, moves and releases at given points, and handlers note what
 * they receive. A handler that returns true consumes the touch; otherwise it goes on from the
 * front to the group, to nodes further back and at last to the screen handler of the visit.
 */
#include "engine/radio_group.h"
#include "engine/scroll_view.h"
#include "support/stage.h"

namespace pellumire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public Stage {
protected:
    /// A square around (100, 100) that notes the fingers that come down on it.
    Ref<Shape> square(Group& parent, const std::string& name, bool consumes = true) {
        auto node = parent.addRectangle({.size = {100, 100}, .at = {100, 100}});
        listen(*node, name, consumes);
        return node;
    }

    void listen(Node& node, const std::string& name, bool consumes) {
        node.onTouch([this, name, consumes](const Touch& touch) {
            if (touch.began()) events.push_back(name);
            return consumes;
        });
    }
};

TEST_F(Touches, GoFromTheFrontBackwardsUntilConsumed) {
    visit().onTouch([&](const Touch& touch) { return touch.began() && (note("screen")(), true); });
    const auto back = square(view(), "back");
    const auto group = view().addGroup();
    listen(*group, "group", false);
    square(*group, "front", false);
    // The hidden square, the one with alpha 0 and the hit area in a hidden group lie in front of
    // the rest, and none of them may receive the touch.
    square(view(), "hidden")->hide();
    square(view(), "clear")->alpha = 0;
    view().addGroup({.visible = false})->addHitArea({.size = {999, 999}})->onPress(note("in a hidden group"));

    player.tap({100, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("front", "group", "back"));
    back->remove();
    player.tap({100, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("front", "group", "screen"));
}

TEST_F(Touches, HitTheShapeAsItIsDrawn) {
    const auto turned = view().addGroup({.at = {400, 400}});
    turned->rotation = 90;
    turned->setScale(2);
    turned->addPolygon({{0, 0}, {100, 0}, {0, 50}})->onPress(note("hit"));
    // Scaled by 2 and turned by 90 degrees, the corners lie at (400, 400), (400, 600) and (300,
    // 400). The third point is inside the box around the triangle but beyond its slanted edge, and
    // the fourth is on the side where nothing is drawn.
    for (const auto& [point, hits] :
         {std::pair{Vec{390, 560}, 1U}, {{310, 410}, 1U}, {{310, 560}, 0U}, {{450, 410}, 0U}}) {
        player.tap(point);
        EXPECT_EQ(takeEvents().size(), hits) << point.x << ", " << point.y;
    }
}

TEST_F(Touches, EachFingerStaysWithTheNodeThatTookItsFocus) {
    const auto draggable = [&](Vec at) {
        auto node = view().addRectangle({.size = {50, 50}, .at = at});
        node->onTouch([node](const Touch& touch) {
            if (touch.began()) node->takeFocus(touch);
            if (node->hasFocus(touch)) node->position = touch.position;
            return true;
        });
        return node;
    };
    const auto first = draggable({100, 100});
    const auto second = draggable({300, 100});
    player.press({100, 100}, 1);
    player.press({300, 100}, 2);
    // Finger 1 ends where the second node still lies, yet it must go on moving the first, because
    // focus decides and not position.
    player.move({300, 100}, 1);
    player.move({500, 500}, 2);
    EXPECT_EQ(first->position, (Vec{300, 100}));
    EXPECT_EQ(second->position, (Vec{500, 500}));
}

TEST_F(Touches, ALongPressIsNothingToTheNextScene) {
    scenes().preload("b");
    scene("b").view().addHitArea({.size = {999, 999}})->onRelease(note("released"));
    view().addHitArea({.size = {999, 999}})->onPress([&] { scenes().open("b"); });
    player.press({10, 10});
    events.clear();
    // The finger now lies over b's hit area, but it came down in the scene before, so b must not
    // hear of its release.
    player.release({10, 10});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Touches, TapsAreCountedAndNeverReachWhatAppearedOrIsBlocked) {
    const auto target = view().addHitArea({.size = {400, 400}});
    target->onTap([&](Tap tap) { events.push_back(std::to_string(tap.count)); });
    player.tap({0, 0});
    player.tap({5, 5});
    player.wait(1s);
    player.tap({0, 0});
    // The drag stays inside the area, which reaches 200 units from its centre, so it is the
    // distance moved that makes it no tap.
    player.drag({0, 0}, {150, 0});
    EXPECT_THAT(takeEvents(), ElementsAre("1", "2", "1"));

    target->hitTestable = false;
    // This press finds nothing to hit, so the release that follows must not complete a tap on the
    // target.
    player.press({0, 0});
    target->hitTestable = true;
    player.release({0, 0});
    view().addHitArea({.size = {400, 400}})->blockTouches();
    player.tap({0, 0});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Touches, AScrollViewTakesOverADragCoastsAndStopsAtItsEnds) {
    ScrollView strip{view(), visit(), {0, 0, 960, 300}};
    strip.setLimits(-2000, 0);
    strip.content().addRectangle({.size = {200, 200}, .at = {800, 100}})->onTouch([&](const Touch& touch) {
        if (touch.moved()) strip.takeTouch(touch);
        if (touch.ended()) events.emplace_back("chosen");
        return true;
    });
    player.drag({800, 100}, {560, 100});
    // The finger moves 240 units to the left and the strip follows for 220, because the first 20
    // or so pass before the strip takes the drag over.
    EXPECT_NEAR(strip.offset(), -220, 1);
    player.wait(3s);
    EXPECT_LT(strip.offset(), -450);
    // Once the strip has taken the touch, the rectangle must not see it end; otherwise each scroll
    // would also choose something.
    EXPECT_THAT(events, IsEmpty());

    strip.scrollTo(-5000, 800ms);
    player.wait(800ms);
    EXPECT_EQ(strip.offset(), -2000);
    player.drag({500, 280}, {100, 280});
    player.wait(1s);
    EXPECT_EQ(strip.offset(), -2000);
}

TEST_F(Touches, ARadioTurnsOnAtReleaseAndTheOthersOff) {
    RadioGroup row{view(), {"assets/images/radiobuttonSheet.png", {88, 88}}};
    const auto left = row.add({.at = {100, 100}, .on = true, .onRelease = note("left")});
    const auto right = row.add({.at = {300, 100}, .onRelease = note("right")});
    player.press({300, 100});
    EXPECT_EQ(right->sequence(), "off");
    player.release({300, 100});
    // Released on the left button but not pressed there, this finger must not turn it on.
    player.drag({500, 500}, {100, 100});
    EXPECT_EQ(left->sequence(), "off");
    EXPECT_EQ(right->sequence(), "on");
    EXPECT_THAT(events, ElementsAre("right"));
}

} // namespace
} // namespace pellumire
