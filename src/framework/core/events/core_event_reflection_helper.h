#pragma once

#include "framework/core/events/core_event_system.h"

/// Subscribes a described method to an event that is known only by name. Every failure throws.
class CoreEventReflectionHelper {
public:
    CoreEventReflectionHelper(std::string_view eventName, CoreEventHolder& eventHolder);
    /// Also calls `AddListener`.
    CoreEventReflectionHelper(std::string_view eventName, const Tracked* target,
                              const MethodInfo* targetMethod, CoreEventHolder& eventHolder);

    /// Needs an open registering context.
    void AddListener(const Tracked* target, const MethodInfo* targetMethod);

private:
    CoreEventBase* destinationEvent = nullptr;
};
