/*
 * Drives a small menu scene that awards trophies and checks the whole course of an award, from the
 * settings that make a trophy due to the scene that follows the answer. The first test works on
 * plain settings with no player. The others start from withTwoDue, where two trophies are due at
 * once, so that each must show what becomes of the second while the first is handled. The menu
 * checks for due trophies whenever it is shown and clears the award whenever it is hidden, and the
 * tests lean on that pairing when they leave and return.
 */
#include "support/player.h"
#include "trophies/award.h"
#include "ui/button.h"
#include "ui/hide_rule.h"

#include <gmock/gmock.h>

namespace pellumire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The least that an awarding menu is: a back button, another button that leaves, and the award.
class Menu final : public AppScene {
public:
    // The buttons are added while award_ is still being built. That works because the AppScene
    // base, with its view, is complete by then; withControls must not touch award_ itself.
    Menu(App& app, AwardDef def) : AppScene(app), award_(*this, withControls(std::move(def))) {}

private:
    // Only the back button's group is handed over as a control, and the tests expect it to vanish
    // while a trophy shows. The Leave button stays out of the list on purpose of one test, which
    // taps it behind the overlay.
    AwardDef withControls(AwardDef def) {
        const Press leave{.action = [this] { scenes().open("creditspage"); }};
        addBoxButton(*this, view(), {.label = "Leave", .at = {480, 60}}, leave);
        def.controls = {addBackButton(*this, view(), leave).group};
        // The order of this list decides which of two due trophies comes first: the tests see
        // trophy 10 before trophy 9, against the order of their numbers.
        def.checkOrder = {Trophy::ballooncomplete, Trophy::balloonlevel5};
        return def;
    }

    // The check runs on every visit, which is how a trophy that was still waiting when the child
    // left gets its turn on the next one.
    void didShow() override { award_.check(); }
    // Without this a jingle would play on in the next scene, and the trophy's picture would still
    // be there on return.
    void willHide() override {
        silenceChannels(*this);
        award_.clear();
    }

    Award award_;
};

// Balloon levels 3 and 6 are enough to make trophies 9 and 10 due; the other levels may stay open.
PlayerSetup withTwoDue(const AwardDef& def = {}) {
    return {
        .scene = "menu",
        .progress = [](Settings& settings) { settings.poplevelsComplete[3] = settings.poplevelsComplete[6] = true; },
        .extraScenes = {{"menu", sceneOf<Menu>(def)}}};
}

// Half a second lets the overlay come up before the tap, which must then close it within 100 ms. A
// failed assertion here ends only this helper, and the calling test runs on.
void answer(Player& player, const std::string& label) {
    player.wait(500ms);
    player.tapText(label);
    ASSERT_TRUE(player.waitUntil([&] { return player.overlay().empty(); }, 100ms));
}

// Trophies count from 1 and trophyCount is itself a valid number, hence the inclusive end. The
// result ascends, so it can be compared with ElementsAre.
std::vector<int> dueIn(const Settings& settings) {
    std::vector<int> due;
    for (int number = 1; number <= trophyCount; ++number) {
        if (isDue(Trophy{number}, settings)) due.push_back(number);
    }
    return due;
}

TEST(Award, EachTrophyFallsDueWithTheLastStepTowardsItAndOnlyOnce) {
    Settings settings;
    // Takes the last step by reference so that it can look on both sides of it: nothing due
    // before, exactly this trophy after. It then marks the trophy as awarded, or the next call
    // would find it still due.
    const auto expectDueBy = [&](int trophy, Flag& lastStep) {
        EXPECT_THAT(dueIn(settings), IsEmpty()) << "before " << trophy;
        lastStep = true;
        EXPECT_THAT(dueIn(settings), ElementsAre(trophy));
        settings.trophies[trophy].status = true;
    };

    expectDueBy(6, settings.books[abcBook].levels[1].complete);
    // Books 2 to 6 come first so that book 1 closes the level: at level 3 the last flag is that of
    // book 1, level 3, and trophy 3 falls due.
    for (int level = 1; level <= 4; ++level) {
        for (int book = 2; book <= 6; ++book) settings.books[book].levels[level].complete = true;
        expectDueBy(level, settings.books[1].levels[level].complete);
    }
    for (int song = 1; song <= 3; ++song) settings.abcbooks[song].status = true;
    expectDueBy(5, settings.abcbooks[4].status);
    // Levels 3 and 9 are held back, since each of them alone brings a trophy: 3 brings number 7,
    // and 9 brings number 8.
    for (const int level : {1, 2, 4, 5, 6, 7, 8}) settings.concgamelevelsComplete[level] = true;
    expectDueBy(7, settings.concgamelevelsComplete[3]);
    expectDueBy(8, settings.concgamelevelsComplete[9]);
    for (const int level : {1, 2, 4, 5, 7}) settings.poplevelsComplete[level] = true;
    expectDueBy(9, settings.poplevelsComplete[3]);
    expectDueBy(10, settings.poplevelsComplete[6]);
    // One short of the 300 that trophy 12 asks for, so only trophy 11 may fall due in the next
    // step.
    settings.flyingBonus = 299;
    expectDueBy(11, settings.flyingLevel6);
    settings.flyingBonus = 300;
    EXPECT_THAT(dueIn(settings), ElementsAre(12));
    // An empty status is not the same as false: a trophy without a status does not fall due even
    // though its condition is met.
    settings.trophies[12].status = {};
    EXPECT_THAT(dueIn(settings), IsEmpty());
}

TEST(Award, TrophiesDueTogetherComeOneAfterAnotherEachSavedBeforeItShows) {
    for (const Duration recheckDelay : {Duration{}, Duration{100ms}}) {
        Player player{withTwoDue({.recheckDelay = recheckDelay, .nothingDueLine = "no new trophy"})};
        // Trophy 10 is saved while it shows, but trophy 9 is still false: each is saved at its own
        // turn, not both at the first check.
        EXPECT_EQ(player.saved().trophies[10].status, true);
        EXPECT_EQ(player.saved().trophies[9].status, false);
        EXPECT_TRUE(player.seesPicture("trophy10.png"));
        EXPECT_FALSE(player.seesPicture("backbutton.png"));

        answer(player, "Done");
        EXPECT_FALSE(player.seesPicture("trophy10.png"));
        // Without a delay the next trophy is there as soon as the first is answered; with 100 ms
        // it must not be there yet.
        EXPECT_EQ(player.seesPicture("trophy9.png"), recheckDelay == Duration{});
        player.wait(recheckDelay);
        EXPECT_TRUE(player.seesPicture("trophy9.png"));
        EXPECT_EQ(player.saved().trophies[9].status, true);

        // The overlay may open later than the picture appears. Back has to meet the overlay and
        // not the menu, hence the assertion before it.
        player.wait(100ms);
        ASSERT_EQ(player.overlay(), "trophywinner");
        player.pressBack();
        // Long enough for a late jingle or another check to give itself away. The log line appears
        // once because only the check after the second trophy finds nothing.
        player.wait(10s);
        EXPECT_EQ(player.scene(), "menu");
        EXPECT_EQ(player.overlay(), "");
        EXPECT_TRUE(player.seesPicture("backbutton.png"));
        EXPECT_EQ(player.timesLogged("no new trophy"), 1);
        EXPECT_EQ(player.timesHeard("winappledinner.mp3"), 0) << "a jingle that was cut short has no sequel";
    }
}

TEST(Award, TheTrophySpinsInAndBobsToTwoJingles) {
    Player player{withTwoDue()};
    // Looks the picture up afresh at each call, as it moves. If it is not there, the empty Sight
    // makes the comparisons fail instead of the test reading an empty optional.
    const auto trophy = [&] { return player.findPicture("trophy10.png").value_or(Sight{}); };
    // Its box is 884 x 684, wider than the picture: it fills the height, in its own shape.
    const float width = 684 * awardPictureShape.width / awardPictureShape.height;
    EXPECT_NEAR(trophy().bounds.size().width, width / 4, 1);
    EXPECT_TRUE(isNamed(player.playing(channel::speech), "clap.mp3"));

    // The trophy takes 2500 ms to reach its full size from a quarter of it, then bobs: 550 ms
    // later it is 6 below the centre, and another 550 ms later 6 above.
    player.wait(2500ms + 550ms);
    EXPECT_NEAR(trophy().bounds.size().width, width, 1);
    EXPECT_NEAR(trophy().bounds.size().height, 684, 1);
    EXPECT_NEAR(trophy().centre().y, player.centre().y + 6, 0.5);
    player.wait(550ms);
    EXPECT_NEAR(trophy().centre().y, player.centre().y - 6, 0.5);

    ASSERT_TRUE(player.waitUntil([&] { return isNamed(player.playing(channel::celebration), "winappledinner.mp3"); }));
    EXPECT_FALSE(player.hears("clap.mp3"));
    player.pressBack();
    EXPECT_FALSE(player.hears("winappledinner.mp3"));
}

TEST(Award, TheButtonThatAFingerLiftsFromDecidesAndTheSecondTrophyWaitsForTheNextVisit) {
    for (const bool clears : {true, false}) {
        Player player{withTwoDue({.clearsGoToTrophies = clears})};
        player.wait(500ms);
        // The finger goes down on the left and lifts on the right, and the trophies open, so the
        // place of lifting counts. The tap on Done that follows comes too late to change the
        // answer.
        player.drag(player.centre() + Vec{-350, 265}, player.centre() + Vec{350, 265});
        player.tapText("Done");
        ASSERT_TRUE(player.waitForScene("trophies", 100ms));
        EXPECT_TRUE(player.seesPicture("trophy10on.png"));
        // Leaving for the trophies skips the second award, so trophy 9 is still due and comes up
        // when the menu is opened again below.
        EXPECT_FALSE(player.seesPicture("trophy9on.png"));
        EXPECT_EQ(player.app().mydataG.settings.goToTrophies, !clears);

        player.app().engine.scenes().open("menu");
        player.wait(100ms);
        EXPECT_TRUE(player.seesPicture("trophy9.png"));
        player.pressBack();
        EXPECT_EQ(player.scene(), "menu") << "the earlier answer must not count again";
    }
}

TEST(Award, NoButtonOfTheMenuActsBehindTheOverlay) {
    Player player{withTwoDue()};
    // The first tap falls at once and the second when the overlay is up. Either would lead to the
    // credits if it reached the button.
    for (int press = 0; press < 2; ++press) {
        player.tapText("Leave");
        player.wait(500ms);
        EXPECT_EQ(player.overlay(), "trophywinner");
        EXPECT_EQ(player.scene(), "menu");
    }
}

TEST(Award, AMenuLeftBeforeTheOverlayKeepsTheTrophyAndComesBackWhole) {
    Player player{withTwoDue()};
    answer(player, "Done");
    // The menu is left straight after the answer, when the second trophy has its turn but its
    // overlay is not yet up. The trophy must be saved all the same.
    player.app().engine.scenes().open("creditspage");
    player.wait(500ms);
    EXPECT_EQ(player.overlay(), "");
    EXPECT_EQ(player.saved().trophies[9].status, true);

    player.app().engine.scenes().open("menu");
    EXPECT_TRUE(player.seesPicture("backbutton.png"));
    EXPECT_FALSE(player.seesPicture("trophy9.png"));
}

} // namespace
} // namespace pellumire
