#pragma once

#include "engine/data/type_info.h"
#include "framework/core/prelude.h"

/// Questions about registered classes, and calls by name.
namespace SystemExtensions {

/// What the debug GUI shows for a thing.
struct Caption {
    std::string text;
    std::string tooltip;
};

bool DerivesFrom(const TypeInfo& extendType, const TypeInfo& baseType);
/// Whether the class or an ancestor is made from the class template with that full name, such as "Singleton".
bool DerivesFrom(const TypeInfo& extendType, std::string_view baseTemplate);

/// The class's one annotation of kind `T`, or null. Throws if there are several.
template <class T>
const T* GetCustomAttribute(const TypeInfo& type, bool inherit) {
    const T* found = nullptr;
    for (const TypeInfo* owner = &type; owner; owner = inherit ? owner->Base() : nullptr) {
        for (const std::any& annotation : owner->annotations) {
            const T* match = std::any_cast<T>(&annotation);
            if (match && std::exchange(found, match)) {
                throw std::invalid_argument(Format(
                    "Don't use this function on a type that has multiple {} attributes", TypeOf<T>().Name()));
            }
        }
    }
    return found;
}

/// The result of the described method of that name; empty if there is none. Throws if it is overloaded.
Value InvokeByName(Tracked& obj, std::string_view methodName, const std::vector<Value>& callParameters);

/// `T()` if there is no such method.
template <class T>
T ReflectionInvoke(Tracked& obj, std::string_view methodName, const std::vector<Value>& callParameters = {}) {
    [[maybe_unused]] const Value result = InvokeByName(obj, methodName, callParameters);
    if constexpr (!std::is_void_v<T>) {
        return result.As<T>();
    }
}

/// The method's signature, short and in full. `methodInfo` may be null.
Caption GUIContent(const MethodInfo* methodInfo, bool withDeclaringType);

/// A count of bytes, such as "1M 0K 512B".
std::string LongToMemory(int64_t bytes);

}  // namespace SystemExtensions
