#include "platform/workers.h"

#include <SDL.h>

#include <atomic>
#include <system_error>

namespace pellumire {

Workers::Workers(int count) {
    for (int i = 0; i < count; ++i) {
        try {
            threads_.emplace_back([this] { serve(); });
        } catch (const std::system_error& error) {
            shortOfThreads_ = error.what();
            break;
        }
    }
}

Workers::~Workers() {
    {
        const std::scoped_lock lock{mutex_};
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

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
    if (task->rank == rank || queue_.erase(task) == 0) return;
    task->rank = rank;
    queue_.insert(task);
}

void Workers::runHere(const std::shared_ptr<Task>& task) {
    if (withdraw(task)) task->run();
}

void Workers::serve() {
    for (;;) {
        std::shared_ptr<Task> task;
        {
            std::unique_lock lock{mutex_};
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            task = std::move(queue_.extract(queue_.begin()).value());
        }
        task->run();
    }
    // SDL keeps an error message for each thread, and frees it only for threads of its own.
    SDL_TLSCleanup();
}

void Workers::forEach(std::size_t pieces, const std::function<void(std::size_t)>& work) {
    struct Shared {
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
            if (error && !shared->error) shared->error = error;
            if (++shared->done == shared->pieces) shared->finished.notify_all();
        }
    };
    std::vector<std::shared_ptr<Task>> helpers;
    try {
        helpers.reserve(threads_.size());
        for (std::size_t i = 1; i < std::min(pieces, threads_.size() + 1); ++i) {
            helpers.push_back(std::make_shared<Task>(Task{.piece = true, .run = lane}));
            queue(helpers.back());
        }
    } catch (const std::bad_alloc&) {
        // Then fewer help: the pieces are all done here if need be.
    }
    lane();
    for (const auto& helper : helpers) withdraw(helper);
    std::unique_lock lock{shared->mutex};
    shared->finished.wait(lock, [&] { return shared->done == shared->pieces; });
    if (shared->error) std::rethrow_exception(shared->error);
}

} // namespace pellumire
