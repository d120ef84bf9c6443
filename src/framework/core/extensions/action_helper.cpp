#include "framework/core/extensions/action_helper.h"

namespace {

/// Stands for a payload whose content is never looked at.
struct Opaque {};

std::string TextOf(bool value, const ValueType&) {
    return value ? "True" : "False";
}

std::string TextOf(int value, const ValueType& type) {
    return type.kind == ValueType::Kind::Enum ? type.type->EnumeratorName(value) : std::to_string(value);
}

std::string TextOf(float value, const ValueType&) {
    return Format("{}", value);
}

std::string TextOf(const std::string& value, const ValueType&) {
    return value;
}

std::string TextOf(const RefBase& value, const ValueType& type) {
    if (!value) {
        return "null";
    }
    const auto* object = dynamic_cast<const Object*>(value.Target());
    return object ? object->Name() : type.Name();
}

std::string TextOf(const Opaque&, const ValueType& type) {
    return type.Name();
}

}  // namespace

template <class T>
class ActionHelper::ActionHelperT : public ActionHelper {
public:
    explicit ActionHelperT(const ValueType& type) : payloadType(type) {}

private:
    ActionBase CreateActionImpl(std::string msg, Call call) const override {
        return Action<T>([type = payloadType, msg = std::move(msg),
                          call = std::move(call)](const T& payload) { call(msg, TextOf(payload, type)); });
    }

    ValueType payloadType;
};

ActionBase ActionHelper::CreateAction(const ValueType& type, std::string msg, Call call) {
    return For(type)->CreateActionImpl(std::move(msg), std::move(call));
}

std::unique_ptr<ActionHelper> ActionHelper::For(const ValueType& type) {
    switch (type.kind) {
        case ValueType::Kind::Bool:
            return std::make_unique<ActionHelperT<bool>>(type);
        case ValueType::Kind::Int:
        case ValueType::Kind::Enum:
            return std::make_unique<ActionHelperT<int>>(type);
        case ValueType::Kind::Float:
            return std::make_unique<ActionHelperT<float>>(type);
        case ValueType::Kind::String:
            return std::make_unique<ActionHelperT<std::string>>(type);
        case ValueType::Kind::Reference:
            return std::make_unique<ActionHelperT<RefBase>>(type);
        default:
            return std::make_unique<ActionHelperT<Opaque>>(type);
    }
}
