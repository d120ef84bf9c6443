#include "game/investigation/minigames/mini_game_warm_up.h"

#include "engine/data/describe.h"
#include "engine/render/graphics.h"
#include "engine/scene/routine.h"
#include "framework/core/events/game_event_system.h"

void MiniGameWarmUp::Describe(Type<MiniGameWarmUp>&) {}
REGISTER_TYPE(MiniGameWarmUp);

void MiniGameWarmUp::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->loadingScreenClosed.AddListener({this, &MiniGameWarmUp::OnLoadingScreenClosed});
    // The cover comes down before a load begins, and a load's frames have no time to spare.
    events->requestOpenLoadingScreen.AddListener({this, &MiniGameWarmUp::Hold});
    events->requestOpenLoadingScreenImmediate.AddListener({this, &MiniGameWarmUp::Hold});
    events->startingLevelLoad.AddListener({this, &MiniGameWarmUp::OnLevelLoadStarting});
}

void MiniGameWarmUp::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
    warming.Stop();
}

void MiniGameWarmUp::OnLoadingScreenClosed() {
    if (!warming.IsRunning()) {
        warming = StartRoutine(WarmUp());
    }
}

void MiniGameWarmUp::Hold() {
    warming.Stop();
}

void MiniGameWarmUp::OnLevelLoadStarting(Ref<Level>) {
    Hold();
}

Routine MiniGameWarmUp::WarmUp() {
    // A little in each frame: the device takes a few milliseconds over each piece.
    while (true) {
        Graphics::PrepareAhead();
        co_await NextFrame();
    }
}
