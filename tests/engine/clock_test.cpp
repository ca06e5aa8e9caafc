/*
 * Checks how elapsed time becomes fixed steps of game time, and how timers, transitions and sprite
 * sequences advance on those steps. The first two tests drive a StepPacer alone; the others let
 * the player wait, then compare counters, node positions or noted events. Sixty steps make a
 * second, so one step lasts about 16.7 ms.
 */
#include "engine/step_pacer.h"
#include "support/stage.h"

namespace pellumire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Clock = Stage;

TEST(StepPacer, GameTimeRunsTheSameAtAnyFrameRate) {
    for (const int rate : {10, 30, 60, 144}) {
        StepPacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 60 * rate; ++frame) {
            // Subtracting two rounded running totals makes the frame lengths add up to exactly 60
            // s. A constant 1 s / 144 would lose part of a nanosecond in each frame.
            steps += pacer.stepsAfter(1'000'000'000ns * (frame + 1) / rate - 1'000'000'000ns * frame / rate);
        }
        EXPECT_EQ(steps, 3600) << rate;
    }
}

TEST(StepPacer, CatchesUpAfterAStallAFewStepsAtATime) {
    StepPacer pacer;
    int steps = pacer.stepsAfter(500ms);
    EXPECT_LE(steps, 10);
    while (pacer.untilNextStep() == 0ns) steps += pacer.stepsAfter(0ns);
    EXPECT_EQ(steps, 30);
}

TEST_F(Clock, TimersOfNearlyTheSamePeriodNeitherDriftNorSwap) {
    int seconds = 0;
    int ticks = 0;
    visit().every(1000ms, [&] { ++seconds; });
    // In the first round both timers fall due in the same step, at 999 and 1000 ms, and this one
    // must run first although it was added second. Each tick therefore finds as many seconds as
    // there were ticks before it.
    visit().every(999ms, [&] { EXPECT_EQ(seconds, ticks++); });
    player.wait(170s);
    EXPECT_EQ(seconds, 170);
    EXPECT_EQ(ticks, 170);
}

TEST_F(Clock, ATimerFiresAtMostOnceAStepAndAsOftenAsAsked) {
    int quick = 0;
    int counted = 0;
    visit().every(2ms, [&] { ++quick; });
    visit().every(
        100ms, [&] { ++counted; }, 3);
    player.wait(1s);
    EXPECT_EQ(quick, 60);
    EXPECT_EQ(counted, 3);
}

TEST_F(Clock, PausingAndSuspendingKeepTheTimeThatIsLeft) {
    const Handle timer = visit().after(1s, note("rang"));
    player.wait(300ms);
    timer.pause();
    timer.pause();
    player.wait(5s);
    timer.resume();
    player.wait(300ms);
    player.suspend();
    player.wait(5s);
    player.resume();
    // Only running time counts: 300 + 300 + 380 ms make 980 of the 1000, so the timer must stay
    // silent until one more step.
    player.wait(380ms);
    EXPECT_THAT(events, IsEmpty());
    player.step();
    EXPECT_THAT(events, ElementsAre("rang"));
}

TEST_F(Clock, ATimerCanCancelAnotherThatIsDueInTheSameStep) {
    const Handle later = visit().after(12ms, note("later"));
    visit().after(10ms, [&] { later.cancel(); });
    player.wait(1s);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Clock, ATransitionStartsFromWhereTheNodeIsAfterItsDelay) {
    const auto box = view().addRectangle({.size = {10, 10}});
    visit().animate(box, {.time = 1s, .delay = 500ms, .x = 300, .scaleBy = 1, .then = note("there")});
    box->position = {100, 7};
    box->setScale(2);
    player.wait(1s);
    // The 500 ms delay is over and half of the transition has run, so x is midway between 100 and
    // 300. A start taken when animate was called would miss the later move to 100.
    EXPECT_EQ(box->position, (Vec{200, 7}));
    player.wait(500ms);
    EXPECT_EQ(box->position, (Vec{300, 7}));
    EXPECT_EQ(box->scale, (Vec{3, 3}));
    EXPECT_THAT(events, ElementsAre("there"));
}

TEST_F(Clock, ATagActsOnItsOwnTransitionsAndARemovedNodeEndsIts) {
    Scope tag{visit()};
    const auto tagged = view().addGroup();
    const auto plain = view().addGroup();
    const auto doomed = view().addGroup();
    tag.alternate(tagged, {.time = 1s, .y = 100}, {.time = 1s, .y = 0});
    visit().animate(plain, {.time = 1s, .y = 100});
    visit().animate(doomed, {.time = 1s, .y = 100, .then = note("doomed")});
    player.wait(500ms);
    tag.pause();
    doomed->remove();
    player.wait(2s);
    EXPECT_EQ(tagged->position.y, 50);
    EXPECT_EQ(plain->position.y, 100);
    tag.resume();
    // The tag ran 500 ms before its pause and now stands at 1750 ms: up to 100 in the first
    // second, then 750 ms back down to 25.
    player.wait(1250ms);
    tag.cancel();
    player.wait(1s);
    EXPECT_EQ(tagged->position.y, 25);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Clock, SpritesRunTheirSequences) {
    struct Case {
        Sequence sequence;
        std::vector<int> frames;
        std::size_t ends;
    };
    for (const auto& [sequence, expected, ends] : std::vector<Case>{
             {{.start = 2, .count = 3, .time = 300ms}, {2, 3, 4, 2, 3, 4}, 0},
             {{.start = 2, .count = 3, .time = 300ms, .loops = 1}, {2, 3, 4, 4, 4, 4}, 1},
             {{.count = 3, .time = 300ms, .loops = 1, .bounce = true}, {1, 2, 3, 2, 1, 1}, 1},
         }) {
        const auto sprite = view().addSprite({"assets/images/lockanim.png", {200, 200}}, {sequence});
        sprite->onSequenceEnd(note("ended"));
        sprite->play();
        std::vector<int> frames;
        for (; frames.size() < expected.size(); player.wait(100ms)) frames.push_back(player.pictures().back().frame);
        EXPECT_EQ(frames, expected);
        EXPECT_EQ(takeEvents().size(), ends);
    }
}

} // namespace
} // namespace pellumire
