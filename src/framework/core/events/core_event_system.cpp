/*
 * Keeps a record of each subscription under its owner's serial number, beside the listener lists
 * that the events hold themselves. An open RegisteringContext supplies the owner; Register writes
 * the record and then appends to the event, while removal takes the record out first and then the
 * listener. Events report back when they drop dead listeners, so that the matching records go too.
 * Listeners added to an event directly have no record here.
 */
#include "framework/core/events/core_event_system.h"

#include "framework/core/events/core_debug.h"
#include "framework/core/events/core_event_reflection_helper.h"

namespace {

void RequireOwner(EventOwner owner) {
    // Serial 0 stands for no owner, and would gather unrelated subscriptions under one key.
    if (owner.IsNone()) {
        throw std::invalid_argument("A subscription needs an owner");
    }
}

}  // namespace

struct CoreEventSystem::Subscription {
    void Remove() const {
        // The event may have been destroyed before its record.
        if (event) {
            event->RemoveLast(delegate);
        }
    }

    Ref<CoreEventBase> event;
    ActionBase delegate;
};

/// By the owner's serial number.
struct CoreEventSystem::ListenersDictionnary : std::map<uint64_t, std::vector<Subscription>> {};

CoreEventHolder::CoreEventHolder(CoreEventSystem& system, const SetUpActions& extraActions) {
    RunSetUp(system, extraActions);
}

void CoreEventHolder::RunSetUp(CoreEventSystem& system, const SetUpActions& extraActions) {
    for (const auto action : extraActions) {
        action(system);
    }
}

CoreEventSystem::RegisteringContext::RegisteringContext(CoreEventSystem& system, EventOwner owner)
    : system(system) {
    // A throw from this constructor means that its destructor never runs, so a failed attempt to
    // nest leaves the outer context open.
    if (!system.registeringContext.IsNone()) {
        throw std::logic_error(
            "Registering context is not null, don't nest registering contextes or... add a stack and refacto "
            "the whole thing ^^");
    }
    RequireOwner(owner);
    system.registeringContext = owner;
}

CoreEventSystem::RegisteringContext::~RegisteringContext() {
    if (!disposed) {
        Dispose();
    }
}

void CoreEventSystem::RegisteringContext::Dispose() {
    disposed = true;
    system.ResetContext();
}

CoreEventSystem::CoreEventSystem(bool createHolder) : listeners(std::make_unique<ListenersDictionnary>()) {
    if (createHolder) {
        Events = std::make_shared<CoreEventHolder>(*this, CoreEventHolder::SetUpActions());
    }
}

// Defined here, where ListenersDictionnary is complete, as the unique_ptr needs that to delete it.
CoreEventSystem::~CoreEventSystem() = default;

void CoreEventSystem::Register(CoreEventBase& event, const ActionBase& action) {
    // The record comes first: without an open context this throws, and the event is left
    // unchanged.
    RegisterListener(event, action);
    // Append may purge dead records and erase map entries, so hold no reference into the map
    // across this call.
    event.Append(action);
}

void CoreEventSystem::RegisterListener(CoreEventBase& event, const ActionBase& listener) {
    if (registeringContext.IsNone()) {
        throw std::out_of_range("A listener can only be added while a registering context is open");
    }
    (*listeners)[registeringContext.Serial()].push_back({&event, listener});
}

bool CoreEventSystem::Register(std::string_view gameEventName, const Tracked* target,
                               const MethodInfo* method) {
    // A missing holder, an unknown event name, an unsuitable method and a closed context all throw
    // types derived from std::exception, so each ends as a log entry.
    try {
        if (!GetEvents()) {
            throw std::logic_error("The event system has no holder");
        }
        CoreEventReflectionHelper(gameEventName, *GetEvents()).AddListener(target, method);
        return true;
    } catch (const std::exception& error) {
        CoreDebug::LogError(error.what());
        CoreDebug::LogError(Format("Game Event Name {}", gameEventName));
        return false;
    }
}

void CoreEventSystem::Unregister(const CoreEventBase& event, const ActionBase& listener) {
    RequireOwner(registeringContext);
    Unregister(event, listener, registeringContext);
}

void CoreEventSystem::Unregister(const CoreEventBase& event, const ActionBase& listener, EventOwner owner) {
    // Without a matching record the event's list is left alone too, so an owner cannot remove a
    // listener it never recorded.
    const auto entry = listeners->find(owner.Serial());
    if (entry == listeners->end()) {
        return;
    }
    std::vector<Subscription>& records = entry->second;
    // Searched from the back, in step with RemoveLast. An owner that subscribed X, Y, X and
    // removes X keeps X, Y.
    const auto found = std::find_if(records.rbegin(), records.rend(), [&](const Subscription& record) {
        return record.event == &event && record.delegate == listener;
    });
    if (found == records.rend()) {
        return;
    }
    // Copied, because the erase destroys the element and the removal below still needs it.
    const Subscription record = *found;
    records.erase(std::prev(found.base()));
    if (records.empty()) {
        listeners->erase(entry);
    }
    record.Remove();
}

void CoreEventSystem::RemoveFromAllEvents(EventOwner owner) {
    RequireOwner(owner);
    // The owner's whole entry leaves the map before its events are touched, so the removals do not
    // walk records that are still in the map. They run newest first.
    if (const auto entry = listeners->extract(owner.Serial())) {
        std::for_each(entry.mapped().rbegin(), entry.mapped().rend(), std::mem_fn(&Subscription::Remove));
    }
}

// Matches only dead listeners of this one event; those of the same owner on other events wait
// until those events purge their own.
void CoreEventSystem::DropDeadRecords(const CoreEventBase& event) {
    for (auto& [owner, records] : *listeners) {
        std::erase_if(records,
                      [&](const Subscription& record) { return !record.delegate && record.event == &event; });
    }
    // Done after the loop, since erasing an owner inside it would invalidate the iteration. No
    // owner is left with an empty list.
    std::erase_if(*listeners, [](const auto& entry) { return entry.second.empty(); });
}

// Counts dead listeners as well, until a raise or an append of their event purges them.
int CoreEventSystem::SubscriptionCount(EventOwner owner) const {
    const auto entry = listeners->find(owner.Serial());
    return entry == listeners->end() ? 0 : static_cast<int>(entry->second.size());
}

void CoreEventSystem::Destroy() {
    // The map is emptied first, and the old contents live on as the loop's range until it ends.
    // The holder is let go afterwards, once the removals have finished with its events.
    for (const auto& [owner, records] : std::exchange(*listeners, {})) {
        std::for_each(records.rbegin(), records.rend(), std::mem_fn(&Subscription::Remove));
    }
    Events = nullptr;
}
