#pragma once

#include <deque>
#include <functional>
#include <mutex>

/// Actions posted from any thread, for one thread to run in order.
class ActionQueue {
public:
    void enqueueAction(std::function<void()> action) {
        const std::lock_guard guard(queueLock);
        _queue.push_back(std::move(action));
    }

    /// The oldest action, or an empty one. It runs outside the lock, so it may post and may wait for a thread
    /// that posts.
    std::function<void()> takeAction() {
        const std::lock_guard guard(queueLock);
        if (_queue.empty()) {
            return {};
        }
        std::function<void()> action = std::move(_queue.front());
        _queue.pop_front();
        return action;
    }

private:
    std::mutex queueLock;
    std::deque<std::function<void()>> _queue;
};
