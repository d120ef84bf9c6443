/*
 * Runs routines, which are coroutines that pause at waits. `Start` runs a routine up to its first
 * wait, and `Poll` then steps each task that is due at the given moment of the frame. Awaiting
 * inside a routine comes through `await_transform` to `BeginWait`, which records the wait or lets
 * the routine go straight on. `Resume` drives the innermost nested routine and climbs back to its
 * parent when it ends.
 */
#include "engine/scene/task.h"

#include "engine/core/time.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<Task>>& Tasks() {
    static auto* tasks = new std::vector<std::shared_ptr<Task>>;
    return *tasks;
}

/// Counts the polls, so that a wait begun in one is not ended by the same one.
uint64_t currentPoll = 0;

}  // namespace

void Task::Poll(Moment moment) {
    ++currentPoll;
    // By index, since a step may start new tasks and so grow the list. Ended ones are erased only
    // after the loop, so no index shifts.
    for (size_t i = 0; i < Tasks().size(); ++i) {
        Task& task = *Tasks()[i];
        if (!task.ended && task.IsDueAt(moment)) {
            task.Step(true);
        }
    }
    std::erase_if(Tasks(), [](const std::shared_ptr<Task>& task) { return task->ended; });
}

void Task::Start() {
    innermost = root.coroutine;
    if (!innermost) {
        ended = true;
        return;
    }
    innermost.promise().task = this;
    // Listed before the first step, so the list keeps the task alive while its routine runs.
    Tasks().push_back(shared_from_this());
    Step(false);
}

void Task::Stop() {
    ended = true;
    // A routine that stops itself cannot have its frame destroyed while it runs. Then only `ended`
    // is set, and `Step` calls `Stop` again afterwards.
    if (!executing) {
        Free();
    }
}

bool Task::BeginWait(Wait newWait) {
    wait = std::move(newWait);
    waitFrame = Time::FrameCount();
    waitPoll = currentPoll;
    switch (wait.kind) {
        case Wait::Kind::Scaled:
        case Wait::Kind::Real:
            deadline = wait.seconds + (wait.kind == Wait::Kind::Real ? Time::RealSinceStart() : Time::Now());
            // A wait of zero or less does not suspend at all. Two scaled seconds asked for at time
            // 10 give a deadline of 12.
            return !ended && !(wait.seconds > 0);
        case Wait::Kind::Condition:
        case Wait::Kind::Loads:
            // The condition may itself stop the task, hence the second test. An ended task
            // suspends, so that control returns to `Step`, which frees it.
            return !ended && wait.isOver() && !ended;
        default:
            return false;
    }
}

// Fixed steps can come several times in a frame, so they are told apart by poll: a wait begun in
// one ends in the next, even within the same frame. A wait looked at in the update is first
// checked in a later frame than the one it began in.
bool Task::IsDueAt(Moment moment) const {
    switch (wait.kind) {
        case Wait::Kind::FixedStep:
            return moment == Moment::FixedStep && waitPoll != currentPoll;
        case Wait::Kind::EndOfFrame:
            return moment == Moment::EndOfFrame && waitPoll != currentPoll;
        case Wait::Kind::Loads:
            return moment == Moment::Loads && waitFrame != Time::FrameCount();
        default:
            return moment == Moment::Update && waitFrame != Time::FrameCount();
    }
}

bool Task::IsOver() const {
    switch (wait.kind) {
        case Wait::Kind::Scaled:
            return Time::HasReached(deadline);
        case Wait::Kind::Real:
            // The tolerance keeps a rounding error from costing one more frame.
            return Time::RealSinceStart() + Time::kTolerance >= deadline;
        case Wait::Kind::Condition:
        case Wait::Kind::Loads:
            return wait.isOver();
        default:
            return true;
    }
}

void Task::Step(bool polled) {
    executing = true;
    const bool survived = Guarded(host.Get(), "A routine", [&] {
        // `ended` is read after `IsOver`, because checking a condition may stop the task.
        if (!polled || (IsOver() && !ended)) {
            Resume();
        }
    });
    executing = false;
    if (!survived || ended) {
        Stop();
    }
}

// A loop, not a chain of resumptions, so that any number of nested routines may end in one frame.
void Task::Resume() {
    // Releases what the old condition captured before the routine goes on.
    wait = {};
    while (!ended) {
        const Routine::Coroutine resumed = innermost;
        resumed.resume();
        // The routine awaited a nested one, which `await_suspend` made the innermost without
        // running it. The next round resumes it.
        if (innermost != resumed) {
            continue;
        }
        if (!resumed.done()) {
            return;
        }
        // If A awaits B and B has just ended, A becomes the innermost and goes on in the next
        // round. The outermost has no parent, so its end ends the task.
        innermost = resumed.promise().parent;
        ended |= !innermost;
        // The error of a nested routine is not thrown here while its parent goes on;
        // `await_resume` hands it to that parent, which may catch it.
        if (ended && resumed.promise().error) {
            std::rethrow_exception(resumed.promise().error);
        }
    }
}

void Task::Free() {
    // The routine's destructors may stop this task again, or drop the last handle to it.
    const std::shared_ptr<Task> held = shared_from_this();
    // Moved out before being destroyed, so a nested call finds nothing left to free. Locals die in
    // reverse order, the handle that keeps the task alive last.
    const Routine freed = std::move(root);
    const Wait dropped = std::exchange(wait, {});
}

bool RoutineHandle::IsRunning() const {
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (task) {
        task->Stop();
    }
}

void Routine::Nested::await_suspend(Coroutine parent) const {
    promise_type& promise = child.coroutine.promise();
    promise.parent = parent;
    promise.task = parent.promise().task;
    promise.task->innermost = child.coroutine;
}

void Routine::Nested::await_resume() const {
    if (child.coroutine && child.coroutine.promise().error) {
        std::rethrow_exception(child.coroutine.promise().error);
    }
}

Routine::Waiting Routine::promise_type::await_transform(Wait wait) {
    return {task->BeginWait(std::move(wait))};
}

Routine::Waiting Routine::promise_type::await_transform(RoutineHandle handle) {
    // An empty handle counts as not running, so awaiting it does not suspend.
    return await_transform(Until([handle] { return !handle.IsRunning(); }));
}

Routine::Waiting Routine::promise_type::await_transform(WaitCondition& condition) {
    // The condition is only watched, not owned. If it is destroyed, the waiting task is stopped
    // rather than resumed.
    Wait wait = Until([waiting = task, watched = Ref(&condition)] {
        if (!watched) {
            waiting->Stop();
            return false;
        }
        // Keeps the condition's memory while `keepWaiting` runs, even if that call destroys it.
        const std::shared_ptr<Tracked> held = watched->weak_from_this().lock();
        return !watched->keepWaiting();
    });
    wait.kind = condition.EndsWithLoads() ? Wait::Kind::Loads : wait.kind;
    return await_transform(std::move(wait));
}

Routine::Waiting Routine::promise_type::await_transform(std::shared_ptr<WaitCondition> condition) {
    // This one shares ownership, so the condition lives as long as the wait. A null one is over at
    // once.
    Wait wait = Until([condition] { return !condition || !condition->keepWaiting(); });
    wait.kind = condition && condition->EndsWithLoads() ? Wait::Kind::Loads : wait.kind;
    return await_transform(std::move(wait));
}

}  // namespace engine
