#include "game/investigation/minigames/mini_game_warm_up.h"

#include "engine/data/describe.h"
#include "engine/render/atlas.h"
#include "engine/scene/routine.h"
#include "framework/core/events/game_event_system.h"

namespace {

/// The frames of the level's start that come after `levelReady` and still belong to its loading.
constexpr int kFramesAfterReady = 2;

}  // namespace

void MiniGameWarmUp::Describe(Type<MiniGameWarmUp>&) {}
REGISTER_TYPE(MiniGameWarmUp);

void MiniGameWarmUp::OnEnable() {
    GameEventSystem::Context(this)->levelReady.AddListener({this, [this] { StartRoutine(WarmUp()); }});
}

void MiniGameWarmUp::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

Routine MiniGameWarmUp::WarmUp() {
    for (int frame = 0; frame < kFramesAfterReady; ++frame) {
        co_await NextFrame();
    }
    // A window's pictures, drawn at a new size, often overflow the atlas's newest page.
    AtlasSlot::MakePageAhead();
}
