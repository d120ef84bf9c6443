#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace engine {

class Task;

/// A condition to wait on: `co_await WaitForSomething(...)`. It is asked at once, then once a frame.
/// If it dies while it is awaited, the routine ends.
class WaitCondition : public Tracked {
public:
    virtual bool keepWaiting() = 0;
    /// True for one that only the frame's scene loads end: it is polled as they advance, at the frame's
    /// start, so that what follows a load keeps that frame's fixed steps.
    virtual bool EndsWithLoads() const { return false; }
};

/// What a routine is waiting for. Made by the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Scaled, Real, Condition, Loads };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> isOver;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// After this frame's drawing.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// After the callbacks of the next fixed step.
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// Scaled time. A wait of no length costs no frame, so a loop needs another wait as well.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::Real, seconds};
}
/// The closure may capture the routine's locals by reference.
inline Wait Until(std::function<bool()> isOver) {
    return {Wait::Kind::Condition, 0, std::move(isOver)};
}

/// A started routine. It can be awaited, and copied freely.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(std::shared_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// Harmless on a finished routine. One that stops itself runs on to its next wait.
    void Stop() const;
    /// Whether it was ever given a routine, finished or not.
    explicit operator bool() const { return task != nullptr; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::shared_ptr<Task> task;
};

/// A sequence over many frames. It does nothing until it is given to `Component::StartRoutine` or awaited by
/// another routine. It can await a `Wait`, a `WaitCondition` (also through a shared pointer, as a scene load
/// is), a `RoutineHandle` or a `Routine`.
///
/// Routines take parameters by value and are never capturing lambdas. A member routine of a `Tracked` class
/// keeps its object's memory alive. A default-constructed one has no steps.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) {
            coroutine.destroy();
        }
    }

private:
    friend class Task;

    struct Waiting {
        bool await_ready() const { return ready; }
        void await_suspend(Coroutine) const {}
        void await_resume() const {}

        bool ready;
    };

    struct Nested;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

struct Routine::Nested {
    bool await_ready() const { return !child.coroutine; }
    void await_suspend(Coroutine parent) const;
    void await_resume() const;

    Routine child;
};

struct Routine::promise_type {
    promise_type() = default;

    template <class Self, class... Args>
        requires std::is_base_of_v<Tracked, Self>
    promise_type(Self& self, Args&...) : self(self.weak_from_this().lock()) {}

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Waiting await_transform(Wait wait);
    Waiting await_transform(RoutineHandle handle);
    Waiting await_transform(WaitCondition& condition);
    Waiting await_transform(WaitCondition&& condition) { return await_transform(condition); }
    /// An empty pointer is no wait.
    Waiting await_transform(std::shared_ptr<WaitCondition> condition);
    Nested await_transform(Routine nested) { return {std::move(nested)}; }

    std::shared_ptr<const Tracked> self;
    Task* task = nullptr;
    Coroutine parent;
    std::exception_ptr error;
};

}  // namespace engine
