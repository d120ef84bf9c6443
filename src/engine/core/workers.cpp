/*
 * Runs jobs on a pool of threads, started at first use, that share a queue for prompt work and one
 * for work that can wait. `Workers::Queue` adds a job and wakes a thread, which takes the oldest
 * prompt job, or a waiting one if there is none. At exit, queued jobs are dropped and running ones
 * are waited for.
 */
#include "engine/core/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// The main thread keeps on working meanwhile.
constexpr unsigned kMostThreads = 7;

class Pool {
public:
    static Pool& Get() {
        static Pool pool;
        return pool;
    }

    void Queue(std::function<void()> job, bool canWait) {
        {
            const std::scoped_lock hold(lock);
            (canWait ? laterJobs : jobs).push_back(std::move(job));
        }
        changed.notify_one();
    }

private:
    Pool() {
        // One fewer than the hardware's threads, from 1 to 7: 16 gives 7, and an unknown count,
        // reported as 0, gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
        for (unsigned i = 0; i < count; ++i) {
            threads.emplace_back([this] { Work(); });
        }
    }

    /// A job that has not begun by then is dropped, and its future tells so.
    ~Pool() {
        {
            const std::scoped_lock hold(lock);
            stopping = true;
            jobs.clear();
            laterJobs.clear();
        }
        changed.notify_all();
        for (std::thread& thread : threads) {
            thread.join();
        }
    }

    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock hold(lock);
                changed.wait(hold, [this] { return stopping || !jobs.empty() || !laterJobs.empty(); });
                if (stopping) {
                    return;
                }
                std::deque<std::function<void()>>& next = jobs.empty() ? laterJobs : jobs;
                job = std::move(next.front());
                next.pop_front();
            }
            // Runs outside the lock, so other threads can take jobs meanwhile. The packaged task
            // made in `Hand` catches what the job throws; an exception that escaped here would end
            // the program.
            job();
        }
    }

    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::deque<std::function<void()>> laterJobs;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace

void Workers::Queue(std::function<void()> job, bool canWait) {
    Pool::Get().Queue(std::move(job), canWait);
}

}  // namespace engine
