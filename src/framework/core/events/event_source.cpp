/*
 * Raises events that content names, each with an argument fixed in advance. `Init` resolves a
 * source once into an event and a value, and `Emit` only passes that value on, so later changes to
 * the fields need another `Init`. The emitter resolves its sources in its own `Init`, and before
 * that its emits do nothing. Its content check and `Init` share `Problem`, so both refuse the same
 * mistakes.
 */
#include "framework/core/events/event_source.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "framework/core/events/event_holder_helper.h"

namespace {

bool IsEngineObject(const ValueType& type) {
    return type.kind == ValueType::Kind::Reference && type.type->IsA<Object>();
}

}  // namespace

void EventSource::Describe(Type<EventSource>& type) {
    type.Field("eventName", &EventSource::eventName);
    type.Field("Int32Parameter", &EventSource::Int32Parameter);
    type.Field("StringParameter", &EventSource::StringParameter);
    type.Field("FloatParameter", &EventSource::FloatParameter);
    type.Field("BooleanParameter", &EventSource::BooleanParameter);
    type.Field("ObjectParameter", &EventSource::ObjectParameter);
}
REGISTER_TYPE(EventSource);

void EventSource::Init() {
    // Cleared first, so that a failed second `Init` leaves the source silent and not tied to its
    // earlier event.
    evt = nullptr;
    if (const std::string problem = Problem(); !problem.empty()) {
        LogError(problem);
        return;
    }
    // The lookup cannot give null here, because `Problem` has already refused unknown names.
    evt = EventHolderHelper::GetEventFieldInfo(eventName)->event;
    parameter = GetParameterValue(evt->PayloadType());
}

std::string EventSource::Problem() const {
    const ValueType* payload = EventHolderHelper::GetEventPayloadType(eventName);
    if (!payload) {
        return Format("No event named {} found in EventHolder", eventName);
    }
    // An unset object passes, and the event is then raised with an empty reference. The class is
    // compared only for payloads that `ObjectParameter` can fill.
    if (ObjectParameter && IsEngineObject(*payload) && !ObjectParameter->GetType().IsA(*payload->type)) {
        return Format("Event {} carries a {}, but '{}' is a {}", eventName, payload->Name(),
                      ObjectParameter->Name(), ObjectParameter->GetType().Name());
    }
    return "";
}

void EventSource::Emit() const {
    if (evt) {
        evt->Emit(parameter);
    }
}

Value EventSource::GetParameterValue(const ValueType& type) const {
    switch (type.kind) {
        case ValueType::Kind::Int:
            return Int32Parameter;
        case ValueType::Kind::String:
            return StringParameter;
        case ValueType::Kind::Float:
            return FloatParameter;
        case ValueType::Kind::Bool:
            return BooleanParameter;
        default:
            return IsEngineObject(type) ? Value(ObjectParameter) : Value();
    }
}

void EventEmitter::Describe(Type<EventEmitter>& type) {
    type.Field("eventsSource", &EventEmitter::eventsSource);
    type.Method("EmitAll", &EventEmitter::EmitAll);
    type.Method("Emit", &EventEmitter::Emit);
}
REGISTER_TYPE(EventEmitter);

void EventEmitter::SanityCheck() {
    for (const EventSource& source : eventsSource) {
        if (const std::string problem = source.Problem(); !problem.empty()) {
            ContentCheck::Report(*this, problem);
        }
    }
}

Routine EventEmitter::Init() {
    for (EventSource& source : eventsSource) {
        source.Init();
    }
    // Makes this function a coroutine, as its return type needs, though it waits for nothing.
    co_return;
}

void EventEmitter::EmitAll() {
    for (const EventSource& source : eventsSource) {
        source.Emit();
    }
}

void EventEmitter::Emit(std::string eventName) {
    // If two sources share a name, only the first is raised here, while `EmitAll` raises both.
    const auto source = std::ranges::find(eventsSource, eventName, &EventSource::eventName);
    if (source == eventsSource.end()) {
        LogError(Format("No event named <b>{}</b> exists", eventName));
        return;
    }
    source->Emit();
}
