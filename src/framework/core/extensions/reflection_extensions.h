#pragma once

#include <variant>

#include "engine/data/type_info.h"
#include "framework/core/prelude.h"

/// Reaches the fields and methods that classes describe. The registry knows no properties: state that data
/// may touch is always a field.
namespace ReflectionExtensions {

using MemberInfo = std::variant<const FieldInfo*, const MethodInfo*>;

/// Which members a search sees.
struct BindingFlags {
    bool instance = true;
    bool statics = true;
    bool inherited = true;
};

/// The fields, inherited ones first.
std::vector<MemberInfo> GetMembers(const TypeInfo& type, BindingFlags bindingFlags = {});
/// The one field or method of that name, if any. Throws if there are several.
std::optional<MemberInfo> GetMember(const TypeInfo& type, std::string_view member,
                                    BindingFlags bindingFlags = {});
/// A field's type, or a method's result.
const ValueType& GetRealType(MemberInfo memberInfo);

/// Throws `std::out_of_range` for a method, and `std::invalid_argument` if the types do not fit.
void* FieldAddress(MemberInfo memberInfo, Instance outer, const ValueType& wanted);

template <class V, class T>
V GetValue(MemberInfo memberInfo, const T& outer) {
    return *static_cast<const V*>(FieldAddress(memberInfo, Instance::Of(outer), ValueTypeOf<V>()));
}

template <class V, class T>
void SetValue(MemberInfo memberInfo, T& outer, V value) {
    *static_cast<V*>(FieldAddress(memberInfo, Instance::Of(outer), ValueTypeOf<V>())) = std::move(value);
}

/// Whether `method` is static and can stand for a function with this result and these parameters.
bool FitsDelegate(const MethodInfo& method, const ValueType& result,
                  std::initializer_list<const ValueType*> parameters);

template <class R, class... Args>
void BindDelegate(std::function<R(Args...)>& delegate, const MethodInfo* method) {
    if (!method || !FitsDelegate(*method, ValueTypeOf<R>(), {&ValueTypeOf<std::decay_t<Args>>()...})) {
        return;
    }
    delegate = [method](Args... args) -> R {
        const std::array<Value, sizeof...(Args)> arguments{Value(args)...};
        [[maybe_unused]] const Value result = method->Invoke(nullptr, arguments);
        if constexpr (!std::is_void_v<R>) {
            return result.As<R>();
        }
    };
}

/// `MakeDelegate<int(float)>(method)`; empty if the method is null, not static, or of another signature.
template <class Signature>
std::function<Signature> MakeDelegate(const MethodInfo* method) {
    std::function<Signature> delegate;
    BindDelegate(delegate, method);
    return delegate;
}

}  // namespace ReflectionExtensions
