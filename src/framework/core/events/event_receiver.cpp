/*
 * Turns records of an event name, a target and a method into subscriptions on the game's bus. The
 * method is kept as names and resolved on demand; the target is then narrowed to the object that
 * has the method, and both go to the bus. The receiver component subscribes its records when
 * enabled and drops them when disabled. Its content check makes the same lookups without
 * subscribing.
 */
#include "framework/core/events/event_receiver.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "engine/scene/scenes.h"
#include "framework/core/events/event_holder_helper.h"
#include "framework/core/events/game_event_system.h"

namespace {

std::vector<std::string> ParameterTypeNames(const MethodInfo& method) {
    std::vector<std::string> names;
    for (const MethodInfo::Parameter& parameter : method.parameters) {
        names.push_back(parameter.type->Name());
    }
    return names;
}

// Looks at the events' payloads as well as the described types, because a parameter may be of a
// type that only a payload names.
bool IsKnownType(const std::string& name) {
    const auto isCarriedBy = [&](const EventHolderHelper::EventInfo& info) {
        return EventHolderHelper::GetEventPayloadType(info).Name() == name;
    };
    return std::ranges::any_of(EventHolderHelper::EventInfos(), isCarriedBy) ||
           std::ranges::count(AllTypes(), name, &TypeInfo::Name) > 0;
}

}  // namespace

void SerializableMethodInfo::Describe(Type<SerializableMethodInfo>& type) {
    type.Field("methodName", &SerializableMethodInfo::methodName);
    type.Field("paramsTypesNames", &SerializableMethodInfo::paramsTypesNames);
    type.Field("declaringTypeName", &SerializableMethodInfo::declaringTypeName);
    type.Field("bindingFlags", &SerializableMethodInfo::bindingFlags);
}
REGISTER_TYPE(SerializableMethodInfo);

void SerializableMethodInfo::ReadFrom(const Node& node, Reader& reader) {
    *this = {};
    // The map form only stores the names, and a wrong one shows when `Info` is called. The short
    // form below is resolved at once, so a mistake fails at its node.
    if (node.IsMap()) {
        reader.ReadFields(Instance::Of(*this), node);
        return;
    }
    const std::string& name = node.AsString();
    // The last separator counts, so "nested::Slot::Use" means the method "Use" of the class
    // "nested::Slot".
    const size_t colons = name.rfind("::");
    const TypeInfo* type = colons == name.npos ? nullptr : FindType(name.substr(0, colons), TypeOf<Object>());
    const MethodInfo* info = type ? type->FindMethod(name.substr(colons + 2)) : nullptr;
    if (!info) {
        node.Fail(Format("there is no method '{}'; write Class::Method", name));
    }
    SetInfo(*info);
}

const MethodInfo* SerializableMethodInfo::Info() const {
    // Once found, the method is kept, and later changes to the public name fields have no effect
    // on it. `SetInfo` and `ReadFrom` replace it.
    if (_info) {
        return _info;
    }
    const TypeInfo* declaringType = FindType(declaringTypeName, TypeOf<Object>());
    if (!declaringType) {
        return nullptr;
    }
    for (const MethodInfo* candidate : declaringType->FindMethods(methodName)) {
        // Overloads are told apart by the complete list of type names in order, so one name never
        // matches a method with two parameters.
        if (ParameterTypeNames(*candidate) == paramsTypesNames) {
            _info = candidate;
            return _info;
        }
    }
    // Reached only when no overload fits. A type name that nobody knows throws, while known types
    // that merely match no overload give null.
    const auto unknown = std::ranges::find_if_not(paramsTypesNames, IsKnownType);
    if (unknown != paramsTypesNames.end()) {
        throw std::invalid_argument(Format("The parameter type '{}' of {} is unknown", *unknown, methodName));
    }
    return nullptr;
}

void SerializableMethodInfo::SetInfo(const MethodInfo& info) {
    _info = &info;
    declaringTypeName = info.owner->FullName();
    methodName = info.name;
    paramsTypesNames = ParameterTypeNames(info);
}

void EventTarget::Describe(Type<EventTarget>& type) {
    type.Field("eventName", &EventTarget::eventName);
    type.Field("target", &EventTarget::target);
    type.Field("method", &EventTarget::method);
}
REGISTER_TYPE(EventTarget);

bool EventTarget::Register() {
    // The context makes this record the owner of the subscription, which is why `Unregister` needs
    // nothing but `this`. It has to be a named variable to last through the call below.
    const auto context = GameEventSystem::Context(this);
    if (GameEventSystem::Instance().Register(eventName, Receiver().Get(), method.Info())) {
        return true;
    }
    LogError(Format("Couldn't Register to event {} for target {} ", eventName, TargetName()));
    return false;
}

void EventTarget::Unregister() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

bool EventTarget::CanRegister() const {
    const MethodInfo* info = method.Info();
    const Ref<Object> receiver = Receiver();
    // A static method needs no receiver. For others the receiver must be of the method's class or
    // derived from it, and a null one is refused.
    return info && (info->isStatic || (receiver && receiver->GetType().IsA(*info->owner))) &&
           EventHolderHelper::GetEventFieldInfo(eventName) &&
           EventHolderHelper::IsCompatible(*info, EventHolderHelper::GetEventParameters(eventName));
}

Ref<Object> EventTarget::Receiver() const {
    const Ref<SceneObject> object = target.As<SceneObject>();
    const MethodInfo* info = method.Info();
    // Only a component's method is redirected. A method of the scene object itself is called on
    // the target as given.
    if (object && info && info->owner->IsA<Component>()) {
        return object->FindComponent(*info->owner);
    }
    return target;
}

std::string EventTarget::ToString() const {
    return Format("Event Target:\n<b>eventName</b> {}\n<b>target</b> {}\n<b>method</b> {}", eventName,
                  TargetName(), TypeOf<SerializableMethodInfo>().FullName());
}

void EventReceiver::Describe(Type<EventReceiver>& type) {
    type.Field("targets", &EventReceiver::targets);
}
REGISTER_TYPE(EventReceiver);

void EventReceiver::SanityCheck() {
    for (const EventTarget& target : targets) {
        if (!target.CanRegister()) {
            ContentCheck::Report(*this, Format("its target's method '{}' cannot listen to an event '{}'",
                                               target.method.methodName, target.eventName));
        }
    }
}

void EventReceiver::OnEnable() {
    for (size_t i = 0; i < targets.size(); ++i) {
        // A failure does not stop the targets after it. The logged index counts from zero.
        if (!targets[i].Register()) {
            LogError(Format("target {} failed to register in scene {}", i, Owner()->GetScene()->Name()));
        }
    }
}

void EventReceiver::OnDisable() {
    // Each record owns its own subscription, so unregistering the receiver itself would not reach
    // them.
    for (EventTarget& target : targets) {
        target.Unregister();
    }
}

void EventTester::Describe(Type<EventTester>& type) {
    type.Method("IntFunction", &EventTester::IntFunction);
}
REGISTER_TYPE(EventTester);

void EventTester::IntFunction(int intParam) {
    LogInfo(Format("Received int {}", intParam));
}
