#pragma once

#include "framework/core/events/core_event.h"

/// The base of an object whose fields are events.
class CoreEventHolder {
public:
    using SetUpActions = std::vector<void (*)(CoreEventSystem&)>;

    struct NamedEvent {
        std::string_view name;
        CoreEventBase* event;
    };

    CoreEventHolder(CoreEventSystem& system, const SetUpActions& extraActions);
    virtual ~CoreEventHolder() = default;

    /// In order of declaration.
    virtual std::vector<NamedEvent> NamedEvents() { return {}; }

protected:
    /// For a holder that runs the actions itself, once its events exist.
    CoreEventHolder() = default;
    static void RunSetUp(CoreEventSystem& system, const SetUpActions& extraActions);
};

/// Records every subscription under an owner, so that one call drops all that the owner holds.
/// Misuse throws `std::logic_error`.
class CoreEventSystem {
public:
    /// While it is open, listeners are added and removed in the name of its owner. Contexts do not nest, so
    /// keep one short, and never across a `co_await`.
    class [[nodiscard]] RegisteringContext {
    public:
        RegisteringContext(CoreEventSystem& system, EventOwner owner);
        RegisteringContext(const RegisteringContext&) = delete;
        ~RegisteringContext();

        /// Closes whichever context is open, also when called again. The destructor then does nothing.
        void Dispose();
        operator CoreEventHolder&() const { return *system.GetEvents(); }

    private:
        CoreEventSystem& system;
        bool disposed = false;
    };

    explicit CoreEventSystem(bool createHolder = true);
    virtual ~CoreEventSystem();

    virtual CoreEventHolder* GetEvents() { return Events.get(); }
    void SetEvents(std::shared_ptr<CoreEventHolder> holder) { Events = std::move(holder); }

    RegisteringContext Context(EventOwner owner) { return {*this, owner}; }
    void ResetContext() { registeringContext = nullptr; }

    /// Subscribes a described method to the event of that name, in the open context. A failure is logged, and
    /// gives false.
    bool Register(std::string_view gameEventName, const Tracked* target, const MethodInfo* method);
    /// Removes the owner's last such record, whatever context is open.
    void Unregister(const CoreEventBase& event, const ActionBase& listener, EventOwner owner);
    void UnregisterFromAllEvents(EventOwner owner) { RemoveFromAllEvents(owner); }
    int SubscriptionCount(EventOwner owner) const;
    /// Drops every subscription, and the holder.
    void Destroy();

private:
    friend class CoreEventBase;
    friend class CoreEventReflectionHelper;

    struct Subscription;
    struct ListenersDictionnary;

    void Register(CoreEventBase& event, const ActionBase& action);
    void RegisterListener(CoreEventBase& event, const ActionBase& listener);
    void Unregister(const CoreEventBase& event, const ActionBase& listener);
    void RemoveFromAllEvents(EventOwner owner);
    void DropDeadRecords(const CoreEventBase& event);

    std::shared_ptr<CoreEventHolder> Events;
    std::unique_ptr<ListenersDictionnary> listeners;
    EventOwner registeringContext = nullptr;
};
