#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A started routine together with the routines nested in it.
class Task : public std::enable_shared_from_this<Task> {
public:
    /// The moments of a frame at which routines resume.
    enum class Moment { Loads, FixedStep, Update, EndOfFrame };

    Task(Ref<Component> host, Routine routine) : host(std::move(host)), root(std::move(routine)) {}

    /// Resumes, in order of starting, every task whose wait is over.
    static void Poll(Moment moment);

    void Start();
    void Stop();
    bool IsRunning() const { return !ended; }

private:
    friend class Routine;

    /// Returns true if there is no need to suspend.
    bool BeginWait(Wait newWait);
    bool IsDueAt(Moment moment) const;
    bool IsOver() const;
    void Step(bool polled);
    void Resume();
    void Free();

    Ref<Component> host;
    Routine root;
    Routine::Coroutine innermost;
    Wait wait;
    double deadline = 0;
    int waitFrame = 0;
    uint64_t waitPoll = 0;
    bool executing = false;
    bool ended = false;
};

}  // namespace engine
