#pragma once

#include "framework/core/components/qxf_component.h"

class IEmitable;

/// An event that content raises by name, with one fixed argument.
class EventSource {
public:
    static void Describe(Type<EventSource>& type);

    /// Finds the event and takes its argument from the fields as they are now. A mistake is logged, and
    /// leaves the source unresolved.
    void Init();
    /// Does nothing while unresolved.
    void Emit() const;
    /// The field that fits; empty for an enumeration, record, list or interface.
    Value GetParameterValue(const ValueType& type) const;
    /// Why `Init` would fail; empty if it would not.
    std::string Problem() const;

    std::string eventName;
    int Int32Parameter = 0;
    std::string StringParameter;
    float FloatParameter = 0;
    bool BooleanParameter = false;
    Ref<Object> ObjectParameter;

private:
    IEmitable* evt = nullptr;  ///< The bus's events are never destroyed.
    Value parameter;
};

/// Lets buttons and animations raise events.
class EventEmitter : public QXFComponent {
public:
    static void Describe(Type<EventEmitter>& type);

    void SanityCheck() override;
    void EmitAll();
    /// Emits the first source of that name.
    void Emit(std::string eventName);

protected:
    Routine Init() override;

private:
    std::vector<EventSource> eventsSource;
};
