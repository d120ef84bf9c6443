#pragma once

#include "framework/core/events/core_event_system.h"
#include "framework/core/events/event_classes.h"

/// The catalogue of the game's events: one field for each line of "event_table.inc".
class EventHolder final : public CoreEventHolder {
public:
    EventHolder(CoreEventSystem& system, const SetUpActions& extraActions);
    ~EventHolder() override;

    std::vector<NamedEvent> NamedEvents() override;

#define EVENT(Class, name) Class name;
#include "framework/core/events/event_table.inc"
#undef EVENT
};

/// The game's one event bus. It is made on first use and never destroyed.
///
///     auto events = GameEventSystem::Context(this);
///     events->scoreChanged.AddListener({this, &ScoreBar::OnScoreChanged});
///
///     GameEventSystem::Events().scoreChanged.Invoke(score);
///     GameEventSystem::UnregisterFromAllEvents(this);
class GameEventSystem final : public CoreEventSystem {
public:
    /// A registering context that leads to the catalogue.
    class [[nodiscard]] GameEventContext {
    public:
        explicit GameEventContext(EventOwner owner) : coreContext(Instance(), owner) {}

        EventHolder* operator->() const { return &Events(); }
        operator EventHolder&() const { return Events(); }
        void Dispose() { coreContext.Dispose(); }

    private:
        RegisteringContext coreContext;
    };

    static GameEventSystem& Instance() { return _instance ? *_instance : Create(); }
    static bool Exists() { return _instance != nullptr; }
    static EventHolder& Events() { return *Instance().eventHolder; }
    static GameEventContext Context(EventOwner owner) { return GameEventContext(owner); }
    static void UnregisterFromAllEvents(EventOwner owner) { Instance().UnregisterFromAll(owner); }

    CoreEventHolder* GetEvents() override { return eventHolder.get(); }
    void SetHolder(std::shared_ptr<CoreEventHolder> holder) { SetEvents(std::move(holder)); }
    RegisteringContext SetContext(EventOwner owner) { return CoreEventSystem::Context(owner); }
    void UnregisterFromAll(EventOwner owner) { CoreEventSystem::UnregisterFromAllEvents(owner); }

private:
    GameEventSystem();
    ~GameEventSystem() override;
    static GameEventSystem& Create();

    static inline GameEventSystem* _instance = nullptr;
    std::shared_ptr<EventHolder> eventHolder;
};
