/*
 * Answers questions about the catalogue's events by name and by payload type. All lookups rest on
 * one list that is built on first use, sorted and then left unchanged, so pointers into it stay
 * valid. Names are found by binary search, while a search by type filters the whole list and keeps
 * its result.
 */
#include "framework/core/events/event_holder_helper.h"

#include "framework/core/events/game_event_system.h"

using EventInfo = EventHolderHelper::EventInfo;

const std::vector<EventInfo>& EventHolderHelper::EventInfos() {
    static const std::vector<EventInfo> _eventsInfos = [] {
        std::vector<EventInfo> events = GameEventSystem::Events().NamedEvents();
        // `GetEventFieldInfo` searches by halves and would miss events if this order were
        // different.
        std::ranges::sort(events, {}, &EventInfo::name);
        return events;
    }();
    return _eventsInfos;
}

const EventInfo* EventHolderHelper::GetEventFieldInfo(std::string_view eventName) {
    const auto found = std::ranges::lower_bound(EventInfos(), eventName, {}, &EventInfo::name);
    // The search stops at the first name not less than the wanted one, which may be a neighbour or
    // the end. With only "opened" and "ready" in the list, "paused" lands on "ready" and gives
    // null.
    return found != EventInfos().end() && found->name == eventName ? &*found : nullptr;
}

const ValueType* EventHolderHelper::GetEventPayloadType(std::string_view eventName) {
    const EventInfo* info = GetEventFieldInfo(eventName);
    return info ? &GetEventPayloadType(*info) : nullptr;
}

const ValueType& EventHolderHelper::GetEventPayloadType(const EventInfo& eventInfo) {
    return eventInfo.event->PayloadType();
}

EventHolderHelper::Parameters EventHolderHelper::GetEventParameters(const IEmitable& event) {
    const ValueType& payload = event.PayloadType();
    // An event without payload gives an empty list, not a `Void` entry, so that its size equals
    // the listener's parameter count.
    return payload.kind == ValueType::Kind::Void ? Parameters() : Parameters{&payload};
}

EventHolderHelper::Parameters EventHolderHelper::GetEventParameters(std::string_view eventName) {
    const EventInfo* info = GetEventFieldInfo(eventName);
    return info ? GetEventParameters(*info->event) : Parameters();
}

bool EventHolderHelper::IsCompatible(const MethodInfo& targetMethodInfo,
                                     const Parameters& eventInvokeParameters) {
    const size_t count = eventInvokeParameters.size();
    if (targetMethodInfo.result->kind != ValueType::Kind::Void ||
        targetMethodInfo.parameters.size() != count || count > 1) {
        return false;
    }
    return count == 0 || eventInvokeParameters[0]->IsAssignableTo(*targetMethodInfo.parameters[0].type);
}

const std::vector<EventInfo>& EventHolderHelper::GetEventsWithPayloadType(const ValueType& payloadType) {
    static std::map<std::pair<ValueType::Kind, const TypeInfo*>, std::vector<EventInfo>> _eventsOfType;
    // Entries of a map do not move, so references returned earlier survive the adding of other
    // types.
    const auto [entry, isNew] = _eventsOfType.try_emplace({payloadType.kind, payloadType.type});
    if (isNew) {
        entry->second = FindEventsOfType(payloadType);
    }
    return entry->second;
}

std::vector<EventInfo> EventHolderHelper::FindEventsOfType(const ValueType& payloadType) {
    std::vector<EventInfo> found;
    std::ranges::copy_if(EventInfos(), std::back_inserter(found), [&](const EventInfo& info) {
        return GetEventPayloadType(info).IsAssignableTo(payloadType);
    });
    return found;
}
