#pragma once

#include "framework/core/prelude.h"

// Hints for tools that edit content, attached in `Describe`: `type.Field(...).Annotate(MinValue(0))`.
// The game itself never reads them.

/// Shows the field only while a bool field of the same object is true.
struct ConditionalHideAttribute {
    /// True if `owner` describes no such field.
    bool PropertyIsVisible(Instance owner) const;

    std::string ConditionalSourceField;
    bool HideInInspector = false;
};

/// An annotation that names a described method or static function without parameters.
class MethodAnnotation {
public:
    /// Gives the object to call a method on, or null.
    using InstanceProvider = std::function<Tracked*()>;

    const MethodInfo* GetInstanceMethod(const TypeInfo& declaringType) const;
    const MethodInfo* GetStaticMethod(const TypeInfo& declaringType) const;

protected:
    explicit MethodAnnotation(std::string methodName) : methodName(std::move(methodName)) {}

    /// `fallback` if the call cannot be made, or fails.
    template <class Result>
    Result Evaluate(const TypeInfo& declaringType, const InstanceProvider& provider, Result fallback) const;

    std::string methodName;
};

/// Shows the field only while a method gives true.
class ConditionalHideFunctionAttribute : public MethodAnnotation {
public:
    ConditionalHideFunctionAttribute(std::string conditionalMethod, bool hideInInspector)
        : MethodAnnotation(std::move(conditionalMethod)), HideInInspector(hideInInspector) {}

    const std::string& ConditionalMethod() const { return methodName; }
    bool GetConditionalHideAttributeResult(const TypeInfo& declaringType,
                                           const InstanceProvider& instanceProvider = {}) const;

    bool HideInInspector;
};

/// Shows the text that a method gives beside the field.
class DisplayInfosAttribute : public MethodAnnotation {
public:
    static constexpr std::string_view redSign = R"(<b><color=red>/!\</color></b>)";
    static constexpr std::string_view redSigns =
        R"(<b><color=red>/!\</color></b><b><color=red>/!\</color></b><b><color=red>/!\</color></b>)"
        "\n";
    static constexpr std::string_view OKMessage = "OK";

    explicit DisplayInfosAttribute(std::string infosMethod) : MethodAnnotation(std::move(infosMethod)) {}

    const std::string& InfosMethod() const { return methodName; }
    std::string GetInfosToDisplay(const TypeInfo& declaringType,
                                  const InstanceProvider& instanceProvider = {}) const;
};

/// Marks a string field as the name of an event, with one of the given payloads if there are any.
class EventReferenceAttribute : public ConditionalHideFunctionAttribute {
public:
    explicit EventReferenceAttribute(std::vector<const ValueType*> payloadTypes = {})
        : EventReferenceAttribute("", std::move(payloadTypes)) {}
    EventReferenceAttribute(std::string method, std::vector<const ValueType*> payloadTypes)
        : ConditionalHideFunctionAttribute(std::move(method), true),
          availableTypes(std::move(payloadTypes)) {}

    /// Sorted. An event that fits two of the types is listed twice.
    const std::vector<std::string_view>& EventNames() const;

private:
    std::vector<const ValueType*> availableTypes;
    mutable std::optional<std::vector<std::string_view>> eventNames;
};

/// Shows the field for one choice of the object's selector field.
struct SelectedField {
    int showFor = -1;
};

struct FieldSelectorAttribute : SelectedField {
    explicit FieldSelectorAttribute(std::string selectionFunction)
        : SelectionFunction(std::move(selectionFunction)) {}

    std::string SelectionFunction;
};

struct TypeSelectorAttribute {
    const TypeInfo* baseType = nullptr;
};

struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

struct MinValue {
    explicit MinValue(float min) : minFloat(min), minInt(TruncateToInt(min)) {}

    float minFloat;
    int minInt;
};

struct MaxValue {
    explicit MaxValue(float max) : maxFloat(max), maxInt(TruncateToInt(max)) {}

    float maxFloat;
    int maxInt;
};

struct LayerAttribute {};
struct SceneAttribute {};
struct OnCreateAttribute {};

struct EditorPrefsAttribute {
    std::optional<std::string> label;
    bool showGUI = true;
    std::string onChangeCallback;
};

/// How much the tools show.
class QXFEditorMode {
public:
    enum class Mode { Simplified = 0, LevelDesign = 16, Complete = 128 };

    static inline Mode selected = Mode::Complete;
};
