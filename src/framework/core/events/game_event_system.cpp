#include "framework/core/events/game_event_system.h"

CoreEventSystem& GameEventRegistry() {
    return GameEventSystem::Instance();
}

// Optimising hundreds of constructor calls that run once would only slow the build.
[[clang::optnone]] EventHolder::EventHolder(CoreEventSystem& system, const SetUpActions& extraActions) {
    RunSetUp(system, extraActions);
}

EventHolder::~EventHolder() = default;

std::vector<CoreEventHolder::NamedEvent> EventHolder::NamedEvents() {
    return {
#define EVENT(Class, name) {#name, &name},
#include "framework/core/events/event_table.inc"
#undef EVENT
    };
}

GameEventSystem::GameEventSystem() : CoreEventSystem(false) {}

GameEventSystem::~GameEventSystem() = default;

GameEventSystem& GameEventSystem::Create() {
    // Set before the holder is built, because every event asks for the bus.
    _instance = new GameEventSystem;
    _instance->eventHolder = std::make_shared<EventHolder>(*_instance, CoreEventHolder::SetUpActions());
    _instance->SetHolder(_instance->eventHolder);
    return *_instance;
}
