#pragma once

#include "framework/core/events/core_event_system.h"

/// The game's events by name. Names are case-sensitive, and lists are sorted by them.
class EventHolderHelper {
public:
    using EventInfo = CoreEventHolder::NamedEvent;
    using Parameters = std::vector<const ValueType*>;

    static const std::vector<EventInfo>& EventInfos();
    /// Null for an unknown name.
    static const EventInfo* GetEventFieldInfo(std::string_view eventName);
    /// Null for an unknown name; of kind `Void` for an event without payload.
    static const ValueType* GetEventPayloadType(std::string_view eventName);
    static const ValueType& GetEventPayloadType(const EventInfo& eventInfo);

    /// Those of the event's `Invoke`: its payload, or nothing.
    static Parameters GetEventParameters(const IEmitable& event);
    static Parameters GetEventParameters(std::string_view eventName);
    /// Whether the method can listen to an event with these parameters.
    static bool IsCompatible(const MethodInfo& targetMethodInfo, const Parameters& eventInvokeParameters);

    /// The events that carry a `payloadType` or a kind of it. Computed once for each type.
    static const std::vector<EventInfo>& GetEventsWithPayloadType(const ValueType& payloadType);
    static std::vector<EventInfo> FindEventsOfType(const ValueType& payloadType);
};
