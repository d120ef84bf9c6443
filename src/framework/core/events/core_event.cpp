/*
 * Holds an event's listener list and walks it on a raise. Subscribing and unsubscribing go through
 * the event system, which keeps the owner's record and then comes back to Append or RemoveLast for
 * the list itself. Changes to the list go through ListToChange, which keeps a list that is being
 * walked intact until the outermost raise ends.
 */
#include "framework/core/events/core_event.h"

#include "framework/core/events/core_event_system.h"

CoreEventBase::CoreEventBase(CoreEventSystem& system, const PayloadTraits& traits)
    : coreEventSystem(system), payloadTraits(traits) {}

CoreEventBase::~CoreEventBase() = default;

void CoreEventBase::Subscribe(const ActionBase& listener) {
    coreEventSystem.Register(*this, listener);
}

void CoreEventBase::Subscribe(const ActionBase& listener, EventOwner context) {
    const auto open = coreEventSystem.Context(context);
    Subscribe(listener);
}

void CoreEventBase::Unsubscribe(const ActionBase& listener) {
    coreEventSystem.Unregister(*this, listener);
}

void CoreEventBase::Unsubscribe(const ActionBase& listener, EventOwner context) {
    const auto open = coreEventSystem.Context(context);
    Unsubscribe(listener);
}

void CoreEventBase::Append(const ActionBase& listener) {
    // Here as well as in a raise, so that an event that is never raised does not gather them.
    if (std::ranges::any_of(ActionEvent, std::logical_not())) {
        DropDeadListeners();
    }
    ListToChange().push_back(listener);
}

void CoreEventBase::RemoveLast(const ActionBase& listener) {
    std::vector<ActionBase>& list = ListToChange();
    // Searched from the back, so that of equal listeners the newest goes. The base of a reverse
    // iterator lies one past its element, hence the step back.
    const auto found = std::find(list.rbegin(), list.rend(), listener);
    if (found != list.rend()) {
        list.erase(std::prev(found.base()));
    }
}

void CoreEventBase::Raise(const void* const* arguments) {
    struct UnderWay {
        // Runs also when a listener throws. Only the outermost raise frees the old lists, since an
        // outer one may still be walking them.
        ~UnderWay() {
            if (--event.raisesUnderWay == 0) {
                event.listsInUse.clear();
            }
        }

        CoreEventBase& event;
    };

    ++raisesUnderWay;
    const UnderWay underWay{*this};
    // The span fixes the elements and their number for this raise. With listeners A, B and C, if A
    // removes B and adds D, this raise still calls A, B, C and the next one calls A, C, D.
    for (const ActionBase& listener : std::span(ActionEvent)) {
        if (listener) [[likely]] {
            listener.CallWith(arguments);
        } else {
            DropDeadListeners();
        }
    }
}

std::vector<ActionBase>& CoreEventBase::ListToChange() {
    // Each change during a raise sets the current list aside and goes on with a copy, because a
    // nested raise may be walking the newest one.
    if (raisesUnderWay > 0) {
        // Moving a vector leaves its elements where the raise expects them.
        listsInUse.push_back(std::move(ActionEvent));
        ActionEvent = listsInUse.back();
    }
    return ActionEvent;
}

void CoreEventBase::DropDeadListeners() {
    if (std::erase_if(ListToChange(), std::logical_not()) > 0) {
        coreEventSystem.DropDeadRecords(*this);
    }
}
