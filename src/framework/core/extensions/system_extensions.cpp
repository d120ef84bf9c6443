/*
 * Answers questions about registered classes from their type descriptions, calls methods by name,
 * and turns signatures and byte counts into text. The call by name compares parameter types to
 * tell true overloads from methods that merely share a signature, and the signature text names
 * types recursively. Nothing here keeps state between calls.
 */
#include "framework/core/extensions/system_extensions.h"

namespace SystemExtensions {
namespace {

// Compares the types in order and ignores parameter names; lists of different length are unequal.
bool HaveSameParameters(const MethodInfo& a, const MethodInfo& b) {
    const auto typeOf = [](const MethodInfo::Parameter& parameter) { return *parameter.type; };
    return std::ranges::equal(a.parameters, b.parameters, {}, typeOf, typeOf);
}

// Lists are unwrapped recursively, so a list of lists ends in "[][]".
std::string FullNameOf(const ValueType& type) {
    switch (type.kind) {
        case ValueType::Kind::List:
            return FullNameOf(*type.element) + "[]";
        case ValueType::Kind::Enum:
        case ValueType::Kind::Reference:
        case ValueType::Kind::Shared:
        case ValueType::Kind::Record:
            return type.type->FullName();
        default:
            return type.Name();
    }
}

}  // namespace

bool DerivesFrom(const TypeInfo& extendType, const TypeInfo& baseType) {
    return extendType.IsA(baseType);
}

bool DerivesFrom(const TypeInfo& extendType, std::string_view baseTemplate) {
    // The bracket in the prefix keeps "Singleton" from matching "SingletonBase<X>"; the test for a
    // closing one rejects names that go on after the arguments.
    const std::string prefix = Format("{}<", baseTemplate);
    for (const TypeInfo* type = &extendType; type; type = type->Base()) {
        if (type->FullName().starts_with(prefix) && type->FullName().ends_with('>')) {
            return true;
        }
    }
    return false;
}

Value InvokeByName(Tracked& obj, std::string_view methodName, const std::vector<Value>& callParameters) {
    const TypeInfo& type = TypeOf(typeid(obj));
    const std::vector<const MethodInfo*> methods = type.FindMethods(methodName);
    if (methods.empty()) {
        return {};
    }
    // Methods with equal parameter types do not count as overloads, and the first one found is
    // called.
    for (const MethodInfo* other : methods) {
        if (!HaveSameParameters(*methods.front(), *other)) {
            throw std::invalid_argument(Format("{} has several methods named '{}'", type.Name(), methodName));
        }
    }
    return methods.front()->Invoke(&obj, callParameters);
}

Caption GUIContent(const MethodInfo* methodInfo, bool withDeclaringType) {
    if (!methodInfo) {
        return {"<none>"};
    }
    std::vector<std::string> shortParameters;
    std::vector<std::string> fullParameters;
    for (const MethodInfo::Parameter& parameter : methodInfo->parameters) {
        shortParameters.push_back(parameter.type->Name());
        fullParameters.push_back(FullNameOf(*parameter.type) + " " + parameter.name);
    }
    const TypeInfo* owner = methodInfo->owner;
    // The flag affects the short text alone; the tooltip names the owner either way.
    const std::string shortOwner = withDeclaringType && owner ? owner->Name() + "." : "";
    const std::string fullOwner = owner ? owner->FullName() : "";
    return {Format("{}{}({})", shortOwner, methodInfo->name, fmt::join(shortParameters, ", ")),
            Format("{}.{}({})", fullOwner, methodInfo->name, fmt::join(fullParameters, ", "))};
}

std::string LongToMemory(int64_t bytes) {
    constexpr std::pair<uint64_t, char> kUnits[] = {{1 << 30, 'G'}, {1 << 20, 'M'}, {1 << 10, 'K'}};
    // Negating after the cast to unsigned is defined even for the smallest int64_t.
    const uint64_t total = bytes < 0 ? -static_cast<uint64_t>(bytes) : bytes;
    std::string text = bytes < 0 ? "-" : "";
    uint64_t rest = total;
    for (const auto& [size, letter] : kUnits) {
        // Tests the total, not the rest, so that units below the largest one used appear even at
        // zero: 1049088 gives "1M 0K 512B".
        if (total >= size) {
            text += Format("{}{} ", rest / size, letter);
        }
        rest %= size;
    }
    return Format("{}{}B", text, rest);
}

}  // namespace SystemExtensions
