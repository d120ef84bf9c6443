/*
 * Registers for events on loading, unless the object is a template, and drops every registration
 * on destruction.
 */
#include "game/characters/space/post_load_initializer.h"

#include "framework/core/events/game_event_system.h"

void PostLoadInitializer::OnLoaded() {
    if (!Owner()->IsTemplate()) {
        Register(GameEventSystem::Context(this));
    }
}

void PostLoadInitializer::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}
