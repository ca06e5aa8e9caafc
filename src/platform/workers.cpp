/*
 * Runs tasks from one ordered queue on a fixed set of threads, and on the threads that wait for
 * results. `start` queues a task, `serve` takes it on a thread, and `runHere` takes it on the
 * caller's if it is still queued. `forEach` splits work that is under way into pieces, which go
 * ahead of new tasks. One mutex guards the queue, the keys of the tasks in it, the count of begun
 * work and the stop flag; no task runs while it is held.
 */
#include "platform/workers.h"

#include <SDL.h>

#include <atomic>

namespace pellumire {
namespace {

// Decoding needs little of the stack. The system's 8 MB for each thread would take address space that a device
// short of memory needs for its pictures.
constexpr std::size_t stackBytes = std::size_t{1} << 20;

} // namespace

Workers::Workers(int count, int mostBegun) : mostBegun_(mostBegun) {
    // With the room made beforehand, keeping a thread that has just started cannot fail.
    threads_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        SDL_Thread* thread = SDL_CreateThreadWithStackSize(serve, "pictures", stackBytes, this);
        if (thread == nullptr) {
            shortOfThreads_ = SDL_GetError();
            break;
        }
        threads_.push_back(thread);
    }
}

Workers::~Workers() {
    {
        const std::scoped_lock lock{mutex_};
        // Set under the lock, so that a thread between its check and its wait cannot miss the
        // wake-up.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (SDL_Thread* thread : threads_) SDL_WaitThread(thread, nullptr);
}

// False sorts before true, so pieces come first, then lower ranks, then earlier tasks: rank 1 with
// order 4 goes before rank 2 with order 3. The order is unique, without which the set would take
// two tasks of equal rank for one.
bool Workers::Sooner::operator()(const std::shared_ptr<Task>& one, const std::shared_ptr<Task>& other) const {
    return std::tuple{!one->piece, one->rank, one->order} < std::tuple{!other->piece, other->rank, other->order};
}

void Workers::queue(const std::shared_ptr<Task>& task) {
    {
        const std::scoped_lock lock{mutex_};
        task->order = queued_++;
        queue_.insert(task);
    }
    wake_.notify_one();
}

bool Workers::withdraw(const std::shared_ptr<Task>& task) {
    const std::scoped_lock lock{mutex_};
    return queue_.erase(task) > 0;
}

void Workers::rerank(const std::shared_ptr<Task>& task, std::size_t rank) {
    const std::scoped_lock lock{mutex_};
    // The rank is part of the set's key, so the task must be out of the set while it changes. A
    // task already taken is left as it is.
    if (task->rank == rank || queue_.erase(task) == 0) return;
    task->rank = rank;
    queue_.insert(task);
}

Workers::Begun::~Begun() {
    if (workers == nullptr) return;
    {
        const std::scoped_lock lock{workers->mutex_};
        --workers->begun_;
    }
    workers->wake_.notify_all();
}

// Returning without running leaves `Job::get` to wait for the result. With a limit of 2 and 2
// begun, the caller waits for a thread to take the task; with no threads at all the limit does not
// count.
void Workers::runHere(const std::shared_ptr<Task>& task) {
    {
        const std::scoped_lock lock{mutex_};
        // No more is begun here than on the threads, as long as there are threads to begin it later.
        if ((!threads_.empty() && begun_ >= mostBegun_) || queue_.erase(task) == 0) return;
        ++begun_;
    }
    const Begun begun{this};
    task->run();
}

int Workers::serve(void* workers) {
    auto& self = *static_cast<Workers*>(workers);
    for (;;) {
        std::shared_ptr<Task> task;
        // Declared outside the locked block, since its destructor takes the same mutex. It counts
        // the work as over after `run` has returned.
        Begun begun{nullptr};
        {
            std::unique_lock lock{self.mutex_};
            // Looking at the first task is enough, as pieces sort first. A piece may go even at
            // the limit, since it helps work that is already counted.
            const auto canTake = [&] {
                return !self.queue_.empty() && ((*self.queue_.begin())->piece || self.begun_ < self.mostBegun_);
            };
            self.wake_.wait(lock, [&] { return self.stopping_ || canTake(); });
            if (self.stopping_) return 0;
            task = std::move(self.queue_.extract(self.queue_.begin()).value());
            if (!task->piece) {
                ++self.begun_;
                begun.workers = &self;
            }
        }
        task->run();
    }
}

// The caller works too, so all pieces get done even if no helper ever runs. Helpers share the
// state by pointer because one may come after this has returned. With 0 pieces it returns at once.
void Workers::forEach(std::size_t pieces, const std::function<void(std::size_t)>& work) {
    struct Shared {
        Shared(std::size_t count, const std::function<void(std::size_t)>& of) : pieces(count), work(of) {}

        std::size_t pieces;
        const std::function<void(std::size_t)>& work;
        std::atomic<std::size_t> next{0};
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t done = 0;
        std::exception_ptr error;
    };
    const auto shared = std::make_shared<Shared>(pieces, work);
    // A helper that comes after the last piece was taken finds nothing to do, and never calls `work`.
    const auto lane = [shared] {
        for (std::size_t piece = 0; (piece = shared->next++) < shared->pieces;) {
            std::exception_ptr error;
            try {
                shared->work(piece);
            } catch (...) {
                error = std::current_exception();
            }
            const std::scoped_lock lock{shared->mutex};
            // A failed piece counts as done and the others still run; otherwise the wait below
            // would not end.
            if (error && !shared->error) shared->error = error;
            if (++shared->done == shared->pieces) shared->finished.notify_all();
        }
    };
    std::vector<std::shared_ptr<Task>> helpers;
    try {
        helpers.reserve(threads_.size());
        // The caller is one of the lanes: 3 pieces on 8 threads queue 2 helpers, 10 pieces on 4
        // threads queue 4.
        for (std::size_t i = 1; i < std::min(pieces, threads_.size() + 1); ++i) {
            helpers.push_back(std::make_shared<Task>(Task{.piece = true, .run = lane}));
            queue(helpers.back());
        }
    } catch (const std::bad_alloc&) {
        // Then fewer help: the pieces are all done here if need be.
    }
    lane();
    // By now every piece is taken, so helpers still queued have nothing to do. Those already
    // running are waited for through `done`.
    for (const auto& helper : helpers) withdraw(helper);
    std::unique_lock lock{shared->mutex};
    shared->finished.wait(lock, [&] { return shared->done == shared->pieces; });
    if (shared->error) std::rethrow_exception(shared->error);
}

} // namespace pellumire
