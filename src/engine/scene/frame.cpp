/*
 * Fixes the order of everything in a frame: loads, input, fixed steps, starts and updates, then
 * the later phases, with destruction at the end. Other modules join through `AddSystem`, and
 * `RunPhase` calls theirs under `Guarded`.
 */
#include "engine/scene/frame.h"

#include "engine/core/time.h"
#include "engine/scene/task.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct System {
    Phase phase;
    int order;
    void (*run)();
};

std::vector<System>& Systems() {
    // Made on first use, so static initialisers in other files can register whatever order they
    // run in.
    static auto* systems = new std::vector<System>;
    return *systems;
}

bool quitRequested = false;

void RunPhase(Phase phase) {
    // Goes by index, as a system that adds another may move the vector's storage.
    for (size_t i = 0; i < Systems().size(); ++i) {
        if (Systems()[i].phase == phase) {
            Guarded(nullptr, "An engine system", *Systems()[i].run);
        }
    }
}

}  // namespace

void Frame::Run(float realSeconds) {
    Time::BeginFrame(realSeconds);
    Scenes::AdvanceLoads();
    Task::Poll(Task::Moment::Loads);
    RunPhase(Phase::Input);
    // May run several times in a frame, or not at all.
    while (Time::BeginFixedStep()) {
        World::RunFixedStep();
        Task::Poll(Task::Moment::FixedStep);
        Time::EndFixedStep();
    }
    World::RunStarts();
    World::RunUpdates();
    World::RunDelayedCalls();
    Task::Poll(Task::Moment::Update);
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Timelines);
    RunPhase(Phase::Animation);
    World::RunLateUpdates();
    RunPhase(Phase::AfterLateUpdate);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Draw);
    Task::Poll(Task::Moment::EndOfFrame);
    RunPhase(Phase::EndOfFrame);
    Lifetime::EndFrame();
}

bool Frame::AddSystem(Phase phase, int order, void (*system)()) {
    // Sorted by `order` alone, across phases, since `RunPhase` picks out its own. Equal orders
    // keep the sequence in which they were added.
    Systems().insert(std::ranges::upper_bound(Systems(), order, {}, &System::order), {phase, order, system});
    return true;
}

void Frame::RunDebugGui() {
    World::RunDebugGui();
}

void Frame::NotifyFocus(bool focused) {
    World::NotifyFocus(focused);
}

void Frame::NotifyPause(bool paused) {
    World::NotifyPause(paused);
}

void Frame::RequestQuit() {
    quitRequested = true;
}

bool Frame::IsQuitRequested() {
    return quitRequested;
}

void Frame::Shutdown() {
    World::NotifyQuit();
    for (const Ref<Scene>& scene : Scenes::All()) {
        DestroyNow(scene);
    }
    DestroyNow(Scenes::Kept());
    Lifetime::EndFrame();
}

}  // namespace engine
