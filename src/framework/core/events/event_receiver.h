#pragma once

#include "framework/core/components/qxf_component.h"

/// A described method, named in content: in full, or as "Lamp::Light" for the first of that name.
class SerializableMethodInfo {
public:
    static void Describe(Type<SerializableMethodInfo>& type);
    void ReadFrom(const Node& node, Reader& reader);

    /// Null if there is no such class or method. Throws if a parameter's type is unknown.
    const MethodInfo* Info() const;
    void SetInfo(const MethodInfo& info);

    std::string methodName;
    std::vector<std::string> paramsTypesNames;  ///< As `ValueType::Name` gives them.
    std::string declaringTypeName;
    int bindingFlags = 0;  ///< Plays no part: every described method can be found.

private:
    mutable const MethodInfo* _info = nullptr;
};

/// A method that content subscribes to an event by name. The record itself owns the subscription.
class EventTarget : public Tracked {
public:
    static void Describe(Type<EventTarget>& type);

    /// A failure is logged.
    bool Register();
    void Unregister();
    /// Whether there is such an event, and such a method of the target that can listen to it.
    bool CanRegister() const;
    std::string ToString() const;

    std::string eventName;
    Ref<Object> target;  ///< A scene object stands for whichever of its components has the method.
    SerializableMethodInfo method;

private:
    Ref<Object> Receiver() const;
    std::string TargetName() const { return target ? target->Name() : "null"; }
};

/// Keeps its targets subscribed while it is enabled.
class EventReceiver : public QXFComponent {
public:
    static void Describe(Type<EventReceiver>& type);

    void SanityCheck() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<EventTarget> targets;
};

/// A target that logs what it hears, for trying out a receiver.
class EventTester : public Component {
public:
    static void Describe(Type<EventTester>& type);

    void IntFunction(int intParam);
};
