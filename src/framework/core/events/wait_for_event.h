#pragma once

#include "framework/core/events/game_event_system.h"

/// What the waits for an event share. A wait listens from its construction, which throws inside an open
/// registering context, until it is disposed or destroyed, or until its context's owner unregisters.
class EventWait : public WaitCondition {
public:
    EventWait(const EventWait&) = delete;
    ~EventWait() override;

    bool keepWaiting() override { return !triggered; }
    /// Waits for another raise.
    void ResetEvent() { triggered = false; }
    /// Ends the wait as a raise would.
    void CancelWait() { triggered = true; }
    void Dispose();

protected:
    template <class... Payload, class Self, class Method>
    EventWait(CoreEvent<Payload...>& theEvent, EventOwner context, Self* self, Method onEventTriggered)
        : myEvent(&theEvent), myContext(context) {
        const CoreAction<Payload...> action(this, [self, onEventTriggered](const Payload&... payload) {
            (self->*onEventTriggered)(payload...);
        });
        theEvent.AddListener(action, context);
        listener = action;
    }

    bool triggered = false;

private:
    Ref<CoreEventBase> myEvent;
    EventOwner myContext;
    ActionBase listener;
};

/// Waits until an event is raised. The form follows from the arguments:
///
///     WaitForEvent opened(events.loadingScreenOpened, this);
///     WaitForEvent finished(events.miniGameFinished, this);              // has GetParam()
///     WaitForEvent ready(events.starReady, this, {this, &Bar::OnStar});  // calls the action at each raise
template <class... Types>
class WaitForEvent;

template <>
class WaitForEvent<> : public EventWait {
public:
    WaitForEvent(CoreEvent<>& theEvent, EventOwner context)
        : EventWait(theEvent, context, this, &WaitForEvent::OnEventTriggered) {}

private:
    void OnEventTriggered() { triggered = true; }
};

template <class TP>
class WaitForEvent<TP> : public EventWait {
public:
    WaitForEvent(GameEvent<TP>& theEvent, EventOwner context, Action<TP> parameterAction = {})
        : EventWait(theEvent, context, this, &WaitForEvent::OnEventTriggered),
          myAction(std::move(parameterAction)) {}

    void SetParameterAction(Action<TP> parameterAction) { myAction = std::move(parameterAction); }

private:
    void OnEventTriggered(const TP& payload) {
        // The action may destroy this wait.
        const Ref<WaitForEvent> self = this;
        const Action<TP> action = myAction;
        action(payload);
        if (self) {
            triggered = true;
        }
    }

    Action<TP> myAction;
};

/// Keeps the latest payload.
template <class T, class U>
class WaitForEvent<T, U> : public EventWait {
public:
    WaitForEvent(T& theEvent, EventOwner context)
        : EventWait(theEvent, context, this, &WaitForEvent::OnEventTriggered) {}

    const U& GetParam() const { return param; }

private:
    void OnEventTriggered(const U& payload) {
        param = payload;
        triggered = true;
    }

    U param{};
};

WaitForEvent(GameEvent<>&, EventOwner) -> WaitForEvent<>;
template <class U>
WaitForEvent(GameEvent<U>&, EventOwner) -> WaitForEvent<GameEvent<U>, U>;
template <class TP>
WaitForEvent(GameEvent<TP>&, EventOwner, std::type_identity_t<Action<TP>>) -> WaitForEvent<TP>;

/// Waits for an event of any registry.
template <class T, class U = void>
class WaitForCoreEvent : public EventWait {
public:
    WaitForCoreEvent(T& theEvent, EventOwner context)
        : EventWait(theEvent, context, this, &WaitForCoreEvent::OnEventTriggered) {}

    /// The first payload since construction or `ResetEvent`.
    const U& GetParam() const { return param; }

private:
    void OnEventTriggered(const U& payload) {
        if (!std::exchange(triggered, true)) {
            param = payload;
        }
    }

    U param{};
};

template <class T>
class WaitForCoreEvent<T, void> : public WaitForEvent<> {
public:
    using WaitForEvent::WaitForEvent;
};
