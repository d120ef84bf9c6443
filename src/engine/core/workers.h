#pragma once

#include <functional>
#include <future>
#include <memory>

namespace engine {

/// A few threads for work that the main thread hands out and soon waits for, such as drawing the pictures
/// that a frame shows for the first time. A job may touch only what it owns.
class Workers {
public:
    /// The future holds the job's result, or what it threw.
    template <class F>
    static std::future<std::invoke_result_t<F>> Run(F job) {
        using Task = std::packaged_task<std::invoke_result_t<F>()>;
        const auto task = std::make_shared<Task>(std::move(job));
        std::future<std::invoke_result_t<F>> result = task->get_future();
        Queue([task] { (*task)(); });
        return result;
    }

private:
    /// The first call starts the threads.
    static void Queue(std::function<void()> job);
};

}  // namespace engine
