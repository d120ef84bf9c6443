#pragma once

#include <functional>
#include <future>
#include <memory>

namespace engine {

/// A few threads for work that the main thread hands out and soon waits for, such as drawing the pictures
/// that a frame shows for the first time. A job may touch only what it owns.
class Workers {
public:
    /// The future holds the job's result, or what it threw. Jobs begin in the order they were handed out.
    template <class F>
    static std::future<std::invoke_result_t<F>> Run(F job) {
        return Hand(std::move(job), false);
    }
    /// Likewise for work that is wanted later, such as reading ahead: it waits while there are jobs from
    /// `Run`.
    template <class F>
    static std::future<std::invoke_result_t<F>> RunWhenIdle(F job) {
        return Hand(std::move(job), true);
    }

private:
    template <class F>
    static std::future<std::invoke_result_t<F>> Hand(F job, bool canWait) {
        using Task = std::packaged_task<std::invoke_result_t<F>()>;
        const auto task = std::make_shared<Task>(std::move(job));
        std::future<std::invoke_result_t<F>> result = task->get_future();
        Queue([task] { (*task)(); }, canWait);
        return result;
    }

    /// The first call starts the threads.
    static void Queue(std::function<void()> job, bool canWait);
};

}  // namespace engine
