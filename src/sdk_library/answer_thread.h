/*
 * Runs the posted functions one after another on its own thread. Callers change the queue, the
 * pace and the stop flag under one lock, and one condition variable wakes both sides; the pace
 * decides whether a caller waits.
 */
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "sdk_library/script.h"

/// The library's own thread, which gives its answers in order.
class AnswerThread {
public:
    ~AnswerThread() {
        Change([&] { stopping = true; });
        thread.join();
    }

    void Post(std::function<void()> answer) {
        Change([&] { answers.push_back(std::move(answer)); });
    }

    void SetPace(SdkScript::Pace value) {
        Change([&] { pace = value; });
    }

private:
    void Change(const std::function<void()>& change) {
        std::unique_lock guard(lock);
        change();
        changed.notify_all();
        changed.wait(guard, [&] { return pace != SdkScript::Pace::Prompt || answers.empty(); });
    }

    void Run() {
        std::unique_lock guard(lock);
        while (true) {
            changed.wait(guard,
                         [&] { return stopping || (pace != SdkScript::Pace::Held && !answers.empty()); });
            // Checked before the next answer is taken, so those still queued at destruction are
            // dropped.
            if (stopping) {
                return;
            }
            // It stays in the queue while it runs, so that a prompt caller waits for its end.
            const std::function<void()> answer = answers.front();
            // Without the lock, other threads can post while the answer runs. They add at the
            // back, so the front is still this answer afterwards.
            guard.unlock();
            answer();
            guard.lock();
            answers.pop_front();
            changed.notify_all();
        }
    }

    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> answers;
    SdkScript::Pace pace = SdkScript::Pace::Prompt;
    bool stopping = false;
    // Declared last, so that the members it uses exist before it starts.
    std::thread thread{&AnswerThread::Run, this};
};
