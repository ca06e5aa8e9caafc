#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct SDL_Thread;

namespace pellumire {

/// Threads made once, which take work from one queue: the pieces of work that has begun before anything new, so
/// that few things are half done at once, and then the lowest rank first. No more than so many pieces of work are
/// begun at once, however many threads there are to help with their pieces. Work that no thread has taken is done
/// by whoever waits for it, so that nothing hangs on a thread that the system would not start.
class Workers {
    struct Task;

public:
    /// Starts as many of `count` threads as the system lets it; the error of the first that it would not start is
    /// kept.
    Workers(int count, int mostBegun);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Waits for the work that has begun, and drops the rest.
    ~Workers();

    int count() const { return static_cast<int>(threads_.size()); }
    /// Why fewer threads run than were asked for.
    const std::string& shortOfThreads() const { return shortOfThreads_; }

    /// Work that has been handed over. What it throws is thrown again by `get`.
    template <class Result> class Job {
    public:
        bool valid() const { return result_.valid(); }
        bool isDone() const { return result_.wait_for(std::chrono::seconds{0}) == std::future_status::ready; }
        /// Does the work here if no thread has taken it yet, or else waits for it.
        Result get() {
            workers_->runHere(task_);
            return result_.get();
        }

    private:
        friend Workers;
        Workers* workers_ = nullptr;
        std::shared_ptr<Task> task_;
        std::future<Result> result_;
    };

    template <class Work> auto start(std::size_t rank, Work work) -> Job<std::invoke_result_t<Work&>> {
        using Result = std::invoke_result_t<Work&>;
        auto packaged = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        Job<Result> job;
        job.workers_ = this;
        job.result_ = packaged->get_future();
        job.task_ = std::make_shared<Task>(Task{.rank = rank, .run = [packaged] { (*packaged)(); }});
        queue(job.task_);
        return job;
    }
    /// Moves work that no thread has taken yet to another place in the queue.
    template <class Result> void rerank(const Job<Result>& job, std::size_t rank) { rerank(job.task_, rank); }

    /// Calls `work` with each number below `pieces`, here and on the threads that are free, and returns when all
    /// are done. Throws the first thing that one of them threw.
    void forEach(std::size_t pieces, const std::function<void(std::size_t)>& work);

private:
    struct Task {
        /// Of work that has begun.
        bool piece = false;
        std::size_t rank = 0;
        std::uint64_t order = 0;
        std::function<void()> run;
    };
    /// Lets the next piece of work begin when this one is over, however it ends.
    struct Begun {
        Workers* workers;
        ~Begun();
    };
    struct Sooner {
        bool operator()(const std::shared_ptr<Task>& one, const std::shared_ptr<Task>& other) const;
    };

    void queue(const std::shared_ptr<Task>& task);
    void rerank(const std::shared_ptr<Task>& task, std::size_t rank);
    void runHere(const std::shared_ptr<Task>& task);
    /// Takes it out of the queue, if it is still there.
    bool withdraw(const std::shared_ptr<Task>& task);
    static int serve(void* workers);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::set<std::shared_ptr<Task>, Sooner> queue_;
    std::uint64_t queued_ = 0;
    int mostBegun_;
    int begun_ = 0;
    bool stopping_ = false;
    std::string shortOfThreads_;
    std::vector<SDL_Thread*> threads_;
};

} // namespace pellumire
