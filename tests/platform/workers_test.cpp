/*
 * Checks how `Workers` shares jobs and pieces among its threads, or gets them done with none.
 * `start` queues a job under a rank, and `forEach` returns once its pieces are done. Since `get`
 * may run a job on the waiting thread, the tests that watch the order or the number at work poll
 * `isDone` instead.
 */
#include "platform/workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>

namespace pellumire {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Workers, EveryPieceIsDoneOnceAndWhatOneThrowsComesBackAfterAll) {
    for (const int threads : {0, 1, 4}) {
        SCOPED_TRACE(threads);
        Workers workers{threads, 1};
        std::vector<std::atomic<int>> done(100);
        EXPECT_THROW(workers.forEach(done.size(),
                                     [&](std::size_t piece) {
                                         ++done[piece];
                                         // Pieces 7, 37, 67 and 97 throw, but only after they are
                                         // counted, so they too must show 1.
                                         if (piece % 30 == 7) throw std::bad_alloc{};
                                     }),
                     std::bad_alloc);
        EXPECT_TRUE(std::ranges::all_of(done, [](const auto& times) { return times == 1; }));
        // Nothing is left short: the next work is done as well.
        EXPECT_EQ(workers.start(0, [] { return 5; }).get(), 5);
    }
}

TEST(Workers, WorkThatNoThreadTookIsDoneByWhoeverWaitsForIt) {
    Workers none{0, 1};
    // The capture is made here, so the job compares the thread that runs it with the caller's.
    auto job = none.start(0, [here = std::this_thread::get_id()] { return std::this_thread::get_id() == here; });
    EXPECT_TRUE(job.get());

    auto failing = none.start(0, []() -> int { throw std::runtime_error("no thread"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(Workers, NoMoreWorkIsBegunAtOnceThanItMayBeWhileTheOtherThreadsHelpWithItsPieces) {
    Workers workers{4, 2};
    std::atomic<int> begun = 0;
    std::atomic<int> most = 0;
    std::atomic<int> pieces = 0;
    std::vector<Workers::Job<void>> jobs(6);
    for (auto& job : jobs) {
        job = workers.start(0, [&] {
            const int now = ++begun;
            most = std::max(most.load(), now);
            workers.forEach(20, [&](std::size_t /*piece*/) {
                ++pieces;
                std::this_thread::sleep_for(1ms);
            });
            --begun;
        });
    }
    while (!std::ranges::all_of(jobs, [](const auto& job) { return job.isDone(); })) std::this_thread::yield();
    EXPECT_LE(most, 2);
    // 6 jobs of 20 pieces each.
    EXPECT_EQ(pieces, 120);
}

TEST(Workers, TheLowestRankIsTakenFirstAndARankCanChange) {
    Workers one{1, 1};
    std::promise<void> release;
    // Holds the only thread until the gate opens. Its rank of 0 is the lowest, so it goes first
    // even if the thread wakes after the others are queued.
    auto busy = one.start(0, [gate = release.get_future().share()] { gate.wait(); });
    std::mutex mutex;
    std::vector<int> order;
    const auto record = [&](int name) {
        return [&, name] {
            const std::scoped_lock lock{mutex};
            order.push_back(name);
        };
    };
    auto third = one.start(3, record(3));
    auto second = one.start(2, record(2));
    auto later = one.start(5, record(1));
    // Without this the order would be 2, 3, 1, as rank 5 comes last.
    one.rerank(later, 1);
    // Only now, with all three queued and ranked, may the thread go on to them.
    release.set_value();
    // Waiting with `get` could do the work here, out of turn.
    while (!third.isDone() || !second.isDone() || !later.isDone()) std::this_thread::yield();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace pellumire
