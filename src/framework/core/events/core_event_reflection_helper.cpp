/*
 * Connects a described method to an event that is looked up by name in a holder. The constructors
 * find the event; AddListener then checks the method, its target and its parameters, and only
 * after that registers a listener. On each raise that listener boxes the arguments into one value
 * and calls the method through its description.
 */
#include "framework/core/events/core_event_reflection_helper.h"

#include "framework/core/events/event_holder_helper.h"

namespace {

/// A listener that calls a described method.
class DescribedListener : public ActionBase {
public:
    DescribedListener(const Tracked* self, const MethodInfo& method, CoreEventBase::Boxer box) {
        target = RefBase(self);
        // The thunk captures nothing, so the method and the boxing function travel inside the
        // action. The method is kept as a plain pointer, so its description must outlive the
        // subscription.
        Remember(Callee{&method, box});
        thunk = [](const ActionBase& action, const void* const* arguments) {
            const auto callee = Recall<Callee>(action);
            const Value payload = callee.box(arguments);
            // The parameter count sets how many values are passed: 0 leaves the payload out, 1
            // hands it over. There is just one value to point at, so this relies on the
            // compatibility check made in AddListener.
            callee.method->Invoke(action.Target().Target(), {&payload, callee.method->parameters.size()});
        };
    }

private:
    struct Callee {
        const MethodInfo* method;
        CoreEventBase::Boxer box;
    };
};

}  // namespace

CoreEventReflectionHelper::CoreEventReflectionHelper(std::string_view eventName,
                                                     CoreEventHolder& eventHolder) {
    // Kept in a variable because the iterator below points into it.
    const std::vector<CoreEventHolder::NamedEvent> events = eventHolder.NamedEvents();
    const auto found = std::ranges::find(events, eventName, &CoreEventHolder::NamedEvent::name);
    if (found == events.end()) {
        throw std::invalid_argument(
            Format("{} not found in {}", eventName, TypeOf(typeid(eventHolder)).FullName()));
    }
    destinationEvent = found->event;
}

CoreEventReflectionHelper::CoreEventReflectionHelper(std::string_view eventName, const Tracked* target,
                                                     const MethodInfo* targetMethod,
                                                     CoreEventHolder& eventHolder)
    : CoreEventReflectionHelper(eventName, eventHolder) {
    AddListener(target, targetMethod);
}

void CoreEventReflectionHelper::AddListener(const Tracked* target, const MethodInfo* targetMethod) {
    if (!targetMethod) {
        throw std::invalid_argument("There is no method to call");
    }
    const std::string name = Format("{}::{}", targetMethod->owner->Name(), targetMethod->name);
    // A static method may come with a null target. Any other needs a living object whose runtime
    // class is the method's owner or derives from it.
    if (!targetMethod->isStatic && !(target && TypeOf(typeid(*target)).IsA(*targetMethod->owner))) {
        throw std::invalid_argument(Format("The target has no method {}", name));
    }
    if (!EventHolderHelper::IsCompatible(*targetMethod,
                                         EventHolderHelper::GetEventParameters(*destinationEvent))) {
        throw std::invalid_argument(
            Format("{} cannot listen to an event of {}", name, destinationEvent->PayloadType().Name()));
    }
    // Takes the system from the event, so the record lands where the event's own subscriptions go.
    // With no context open this throws before the event has gained a listener.
    destinationEvent->System().Register(
        *destinationEvent, DescribedListener(target, *targetMethod, destinationEvent->PayloadBoxer()));
}
