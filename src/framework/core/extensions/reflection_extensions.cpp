#include "framework/core/extensions/reflection_extensions.h"

namespace ReflectionExtensions {
namespace {

bool Sees(BindingFlags flags, const TypeInfo& type, const TypeInfo* owner, bool isStatic) {
    return (isStatic ? flags.statics : flags.instance) && (flags.inherited || owner == &type);
}

}  // namespace

std::vector<MemberInfo> GetMembers(const TypeInfo& type, BindingFlags bindingFlags) {
    std::vector<MemberInfo> members;
    for (const FieldInfo* field : type.Fields()) {
        if (Sees(bindingFlags, type, field->owner, false)) {
            members.emplace_back(field);
        }
    }
    return members;
}

std::optional<MemberInfo> GetMember(const TypeInfo& type, std::string_view member,
                                    BindingFlags bindingFlags) {
    std::vector<MemberInfo> found = GetMembers(type, bindingFlags);
    std::erase_if(found, [&](MemberInfo field) { return std::get<const FieldInfo*>(field)->name != member; });
    for (const MethodInfo* method : type.FindMethods(member)) {
        if (Sees(bindingFlags, type, method->owner, method->isStatic)) {
            found.emplace_back(method);
        }
    }
    if (found.size() > 1) {
        throw std::invalid_argument(
            Format("{} has {} members named '{}'", type.Name(), found.size(), member));
    }
    return found.empty() ? std::nullopt : std::optional(found.front());
}

const ValueType& GetRealType(MemberInfo memberInfo) {
    if (const auto* field = std::get_if<const FieldInfo*>(&memberInfo)) {
        return *(*field)->type;
    }
    return *std::get<const MethodInfo*>(memberInfo)->result;
}

void* FieldAddress(MemberInfo memberInfo, Instance outer, const ValueType& wanted) {
    if (const auto* method = std::get_if<const MethodInfo*>(&memberInfo)) {
        throw std::out_of_range(Format("{} is a method, and holds no value", (*method)->name));
    }
    const FieldInfo& field = *std::get<const FieldInfo*>(memberInfo);
    if (!outer.type->IsA(*field.owner) || *field.type != wanted) {
        throw std::invalid_argument(
            Format("{} has no field '{}' of type {}", outer.type->Name(), field.name, wanted.Name()));
    }
    return field.AddressIn(outer);
}

bool FitsDelegate(const MethodInfo& method, const ValueType& result,
                  std::initializer_list<const ValueType*> parameters) {
    const auto fits = [](const ValueType* given, const MethodInfo::Parameter& taken) {
        return given->IsAssignableTo(*taken.type);
    };
    return method.isStatic && method.result->IsAssignableTo(result) &&
           std::ranges::equal(parameters, method.parameters, fits);
}

}  // namespace ReflectionExtensions
