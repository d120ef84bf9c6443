/*
 * Evaluates editing annotations against described types. The method-based ones share `Evaluate`,
 * which looks up a function by name, calls it and turns failures into a fallback value; the event
 * annotation gathers its list of names on first use and keeps it.
 */
#include "framework/core/annotations/annotations.h"

#include "framework/core/events/event_holder_helper.h"

namespace {

const MethodInfo* FindMethod(const TypeInfo& type, const std::string& name, bool isStatic) {
    const std::vector<const MethodInfo*> methods = type.FindMethods(name);
    // A method and a static function may share a name, so the flag picks the first of the wanted
    // kind.
    const auto found = std::ranges::find(methods, isStatic, &MethodInfo::isStatic);
    return found == methods.end() ? nullptr : *found;
}

std::string TextOf(const Tracked* target) {
    if (const auto* object = dynamic_cast<const Object*>(target)) {
        return Format("{} ({})", object->Name(), object->GetType().Name());
    }
    // Uses the dynamic type, so a derived object is logged under its own class.
    return target ? TypeOf(typeid(*target)).FullName() : "";
}

}  // namespace

bool ConditionalHideAttribute::PropertyIsVisible(Instance owner) const {
    const FieldInfo* field = owner.type->FindField(ConditionalSourceField);
    // Only a bool that holds false hides the field; a missing source or one of another type leaves
    // it visible.
    return !field || field->type->kind != ValueType::Kind::Bool ||
           *static_cast<bool*>(field->AddressIn(owner));
}

const MethodInfo* MethodAnnotation::GetInstanceMethod(const TypeInfo& declaringType) const {
    return FindMethod(declaringType, methodName, false);
}

const MethodInfo* MethodAnnotation::GetStaticMethod(const TypeInfo& declaringType) const {
    return FindMethod(declaringType, methodName, true);
}

template <class Result>
Result MethodAnnotation::Evaluate(const TypeInfo& declaringType, const InstanceProvider& provider,
                                  Result fallback) const {
    const MethodInfo* method = GetInstanceMethod(declaringType);
    Tracked* target = method && provider ? provider() : nullptr;
    // Once an instance method exists, a missing target or one of an unrelated class ends in the
    // fallback, even if a static function has the same name.
    if (method && !(target && TypeOf(typeid(*target)).IsA(declaringType))) {
        return fallback;
    }
    // The provider is asked only when there is an instance method, so a static function is invoked
    // with a null target.
    method = method ? method : GetStaticMethod(declaringType);
    try {
        return method ? method->Invoke(target).As<Result>() : fallback;
    } catch (const std::exception& error) {
        LogInfo(Format("Paye ton foutage de gueule {} {}", TextOf(target), methodName));
        LogError(error.what());
        return fallback;
    }
}

bool ConditionalHideFunctionAttribute::GetConditionalHideAttributeResult(
    const TypeInfo& declaringType, const InstanceProvider& instanceProvider) const {
    // The fallback is true, so a wrong method name or a throwing method leaves the field visible.
    return Evaluate(declaringType, instanceProvider, true);
}

std::string DisplayInfosAttribute::GetInfosToDisplay(const TypeInfo& declaringType,
                                                     const InstanceProvider& instanceProvider) const {
    return Evaluate(declaringType, instanceProvider, std::string());
}

const std::vector<std::string_view>& EventReferenceAttribute::EventNames() const {
    if (eventNames) {
        return *eventNames;
    }
    // `emplace` fills the optional before any name is added, and the lambda appends to that same
    // vector for each payload type.
    const auto offer = [&names = eventNames.emplace()](const auto& events) {
        std::ranges::transform(events, std::back_inserter(names), &EventHolderHelper::EventInfo::name);
    };
    if (availableTypes.empty()) {
        offer(EventHolderHelper::EventInfos());
    }
    for (const ValueType* type : availableTypes) {
        offer(EventHolderHelper::GetEventsWithPayloadType(*type));
    }
    // Names arrive grouped by payload type, so they are sorted once after the last group.
    std::ranges::sort(*eventNames);
    return *eventNames;
}
