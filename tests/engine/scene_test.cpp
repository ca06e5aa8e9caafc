/*
 * Checks the order in which scenes are built, shown, hidden and destroyed, and what an overlay
 * reports to its parent. Scenes write their life cycle into a shared list of events, and hooks run
 * code in the middle of a change. Several tests ask for a second change from inside the first,
 * because the manager must finish one before it starts the next.
 */
#include "support/stage.h"

namespace pellumire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Scenes : public Stage {
protected:
    void showOverlay(const std::function<void()>& afterReport = [] {}) {
        scenes().showOverlay("c", {.fade = 400ms, .onClose = [this, afterReport](bool accepted) {
                                       events.emplace_back(accepted ? "accepted" : "declined");
                                       afterReport();
                                   }});
        // Drops what showing the overlay has noted so far. With a 400 ms fade, its didShow comes
        // later and still appears in a test that waits.
        events.clear();
    }
};

TEST_F(Scenes, AChangeBuildsThenHidesThenShowsAndKeepsTheOldScene) {
    scenes().open("b");
    EXPECT_THAT(takeEvents(), ElementsAre("b create", "a willHide", "a didHide", "b willShow", "b didShow"));
    EXPECT_EQ(scenes().previous(), "a");
    scenes().open("b");
    EXPECT_THAT(takeEvents(), ElementsAre("b willHide", "b didHide", "b willShow", "b didShow"));
    scenes().remove("a");
    scenes().preload("a");
    EXPECT_THAT(takeEvents(), ElementsAre("a destroy", "a create"));
    EXPECT_EQ(player.scene(), "b");
}

TEST_F(Scenes, AChangeAskedForDuringAnotherFollowsIt) {
    // The request comes while b is being shown, so b didShow must come before anything of c.
    hooks["b willShow"] = [&] { scenes().open("c"); };
    scenes().open("b");
    EXPECT_THAT(events, ElementsAre("b create", "a willHide", "a didHide", "b willShow", "b didShow", "c create",
                                    "b willHide", "b didHide", "c willShow", "c didShow"));
}

TEST_F(Scenes, AVisitLeavesNothingBehindButTheLifeGoesOn) {
    Scope tag{visit()};
    tag.after(1s, note("tag"));
    visit().onFrame(note("frame"));
    visit().play(player.app().sfx.menuchange, channel::button, [&](SoundEnd) { note("sound")(); });
    scene().life().after(1s, note("life"));
    scene().life().after(3s, note("too late"));
    scenes().open("b");
    // The visit that the tag belongs to ended when b opened, so a timer started on it now must
    // stay as silent as the one started before.
    tag.after(1s, note("started after hiding"));
    events.clear();
    player.wait(2s);
    scenes().remove("a");
    player.wait(2s);
    EXPECT_THAT(events, ElementsAre("life", "a destroy"));
}

TEST_F(Scenes, AHandlerMayRemoveItsOwnNodeAndItsOwnScene) {
    const auto box = view().addRectangle({.size = {100, 100}});
    // Too long to be stored inside the string object itself, so the handler's copy lives in
    // separate memory. Noting it last shows that the handler's captures outlive the node and the
    // scene that it removes.
    const std::string owned(100, 'x');
    box->onPress([this, box, owned] {
        box->remove();
        scenes().remove(scenes().current());
        visit().after(1ms, note("from the removed scene"));
        view().addGroup()->onPress(note("never"));
        scenes().open("a");
        events.push_back(owned);
    });
    player.tap({0, 0});
    EXPECT_FALSE(box);
    EXPECT_THAT(events,
                ElementsAre("a willHide", "a didHide", "a destroy", "a create", "a willShow", "a didShow", owned));
}

TEST_F(Scenes, ASceneMayRemoveItselfAsItShows) {
    hooks["b willShow"] = [&] { scenes().remove("b"); };
    scenes().open("b");
    player.wait(1s);
    EXPECT_EQ(events.back(), "b destroy");
    EXPECT_EQ(player.scene(), "");
}

TEST_F(Scenes, AnOverlayReportsOnceAndIsDiscardedAfterItsFade) {
    showOverlay();
    player.wait(400ms);
    hooks["c willHide"] = [&] { scenes().reportToParent(true); };
    scenes().hideOverlay(400ms);
    // A second request during the fade must neither report again nor cut the fade short: didHide
    // still comes only after the next 400 ms.
    scenes().hideOverlay();
    EXPECT_THAT(takeEvents(), ElementsAre("c didShow", "c willHide", "accepted"));
    player.wait(400ms);
    EXPECT_THAT(events, ElementsAre("c didHide", "c destroy"));
}

TEST_F(Scenes, AChangeOfSceneClosesTheOverlayFirst) {
    showOverlay();
    scenes().open("b");
    player.wait(1s);
    EXPECT_THAT(events, ElementsAre("c willHide", "declined", "c didHide", "c destroy", "b create", "a willHide",
                                    "a didHide", "b willShow", "b didShow"));
}

TEST_F(Scenes, TheParentMayChangeSceneFromInsideTheOverlaysClosing) {
    showOverlay([&] {
        // Both calls are made from inside the overlay's closing and have to wait for c destroy.
        // Only then is b built, and a is destroyed after b has been shown.
        scenes().open("b");
        scenes().remove("a");
    });
    hooks["c willHide"] = [&] {
        scenes().reportToParent(true);
        scene("c").visit().after(1ms, note("from the discarded overlay"));
    };
    scene("c").visit().after(100ms, [&] { scenes().hideOverlay(400ms); });
    player.wait(1s);
    EXPECT_THAT(events, ElementsAre("c willHide", "accepted", "c didHide", "c destroy", "b create", "a willHide",
                                    "a didHide", "b willShow", "b didShow", "a destroy"));
}

TEST_F(Scenes, OnlyAModalOverlayKeepsTouchesFromItsParent) {
    view().addHitArea({.size = {100, 100}})->onPress(note("pressed"));
    visit().onTouch([&](const Touch&) { return note("screen")(), true; });
    showOverlay();
    player.tap({0, 0});
    // This point misses the hit area, so only the screen handler could answer it. The modal
    // overlay must keep touches from that handler too.
    player.tap({300, 300});
    EXPECT_THAT(events, IsEmpty());
    scenes().hideOverlay();
    scenes().showOverlay("c", {.modal = false});
    player.tap({0, 0});
    EXPECT_THAT(events, Contains("pressed"));
}

} // namespace
} // namespace pellumire
