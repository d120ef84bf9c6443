/*
 * Keeps one scene object alive across scene loads, which on each update empties the SDK's action
 * queue and starts a routine for each action.
 */
#include "platform/sdk/dispatcher.h"

#include "engine/scene/scenes.h"

void QuorvaneSDK::initializeDispatcher() {
    static Ref<Dispatcher> dispatcher;
    if (!dispatcher) {
        dispatcher = SceneObject::Create("QVSDK Dispatcher")->Add<Dispatcher>();
    }
}

void QuorvaneSDK::Dispatcher::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    setDispatcher(this);
}

void QuorvaneSDK::Dispatcher::OnUpdate() {
    // An empty function marks the end of the queue, so posting an empty action would also end this
    // pass.
    while (std::function<void()> action = takeAction()) {
        StartRoutine(_toRoutine(std::move(action)));
    }
}

void QuorvaneSDK::Dispatcher::OnDestroy() {
    setDispatcher(nullptr);
}

Routine QuorvaneSDK::Dispatcher::_toRoutine(std::function<void()> action) {
    action();
    co_await NextFrame();
}
