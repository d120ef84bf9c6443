/*
 * Keeps one description per type, keyed by mangled name, and answers questions about bases,
 * fields, methods and enumerators from it. A description may start from a pointer to an incomplete
 * class, with little more than a name, and gains its runtime type, and through it its bases, once
 * the complete class is seen. Registration adds it to the sorted list and to the lookup by simple
 * name. Ancestor and field lists are worked out on first use and kept, so fields must be added
 * before the full list is first asked for.
 */
#include "engine/data/type_info.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

struct RegistryState {
    // The map's nodes do not move, so references and pointers to descriptions stay valid as more
    // types arrive.
    std::map<std::string, TypeInfo, std::less<>> byMangledName;
    std::unordered_map<const std::type_info*, const TypeInfo*> byRuntimeType;
    std::vector<const TypeInfo*> registered;
    std::multimap<std::string, const TypeInfo*, std::less<>> byName;
};

// Allocated on first use and not deleted, so static initializers in any file can register types
// and destructors at exit can still look them up.
RegistryState& State() {
    static auto* state = new RegistryState;
    return *state;
}

// Cuts after the last colon outside angle brackets: a::Box<b::Item> gives Box<b::Item>, since the
// colons at depth 1 are passed over.
std::string SimpleName(const std::string& fullName) {
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        depth += (fullName[i] == '<') - (fullName[i] == '>');
        if (depth == 0 && fullName[i] == ':') {
            start = i + 1;
        }
    }
    return fullName.substr(start);
}

struct DirectBase {
    const std::type_info* type;
    ptrdiff_t offset;
};

// Read from the compiler's type records. Virtual bases have no fixed offset, and are not used in the game.
std::vector<DirectBase> DirectBasesOf(const std::type_info* type) {
    std::vector<DirectBase> bases;
    // The ABI uses this record for a lone public, non-virtual base at offset 0; other layouts
    // carry a list with offsets. An enumeration, a class without bases or a null type matches
    // neither cast and gives an empty list.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(type)) {
        bases.push_back({single->__base_type, 0});
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(type)) {
        for (const auto& base : std::span(several->__base_info, several->__base_count)) {
            if (!base.__is_virtual_p()) {
                bases.push_back({base.__base_type, base.__offset()});
            }
        }
    }
    return bases;
}

}  // namespace

TypeInfo& Registry::Get(std::string_view mangledName, const std::type_info* runtimeType) {
    const auto [entry, isNew] = State().byMangledName.try_emplace(std::string(mangledName));
    TypeInfo& type = entry->second;
    if (isNew) {
        type.fullName = ReadableTypeName(entry->first.c_str());
        type.name = SimpleName(type.fullName);
    }
    // Without a runtime type, Ancestors() finds the type itself and no bases. Dropping such a list
    // makes the next call work it out again.
    if (runtimeType && !type.runtimeType) {
        type.runtimeType = runtimeType;
        type.ancestors.clear();
    }
    return type;
}

TypeInfo& Registry::Register(const std::type_info& runtimeType) {
    TypeInfo& type = Get(runtimeType.name(), &runtimeType);
    if (std::exchange(type.registered, true)) {
        LogError(Format("Two types are registered as {}", type.fullName));
        std::abort();
    }
    // Sorted, so that nothing depends on the order of linking.
    std::vector<const TypeInfo*>& all = State().registered;
    all.insert(std::ranges::upper_bound(all, type.fullName, {}, &TypeInfo::FullName), &type);
    State().byName.emplace(type.name, &type);
    return type;
}

void Registry::RegisterEnum(const std::type_info& runtimeType, std::string_view names,
                            std::vector<int> values) {
    TypeInfo& type = Register(runtimeType);
    for (int value : values) {
        // With ", B, C" left, this skips to "B, C", takes "B" and leaves ", C". Names pair with
        // values by position, so there must be at least one name per value.
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        type.enumerators.push_back({std::string(name), value});
        names.remove_prefix(name.size());
    }
}

FieldInfo& Registry::AddField(TypeInfo& owner, std::string_view name, const ValueType& type,
                              ptrdiff_t offset) {
    // A deque keeps earlier elements in place as it grows, so the returned reference and the
    // pointers in allFields last.
    FieldInfo& field = owner.fields.emplace_back();
    field.name = name;
    field.owner = &owner;
    field.type = &type;
    field.offset = offset;
    return field;
}

MethodInfo& Registry::AddMethod(TypeInfo& owner, std::string_view name, const ValueType& result,
                                std::initializer_list<const ValueType*> parameters,
                                std::initializer_list<std::string_view> parameterNames) {
    MethodInfo& method = owner.methods.emplace_back();
    method.name = name;
    method.owner = &owner;
    method.result = &result;
    auto parameterName = parameterNames.begin();
    for (const ValueType* type : parameters) {
        method.parameters.push_back(
            {std::string(parameterName != parameterNames.end() ? *parameterName++ : ""), type});
    }
    return method;
}

TypeInfo& TypeOfPointee(const std::type_info& pointerType) {
    const auto& pointer = static_cast<const abi::__pbase_type_info&>(pointerType);
    // The type record of an incomplete class lacks its bases, so then the name alone is passed on.
    const bool complete = (pointer.__flags & abi::__pbase_type_info::__incomplete_mask) == 0;
    return Registry::Get(pointer.__pointee->name(), complete ? pointer.__pointee : nullptr);
}

const TypeInfo& TypeOf(const std::type_info& type) {
    const TypeInfo*& known = State().byRuntimeType[&type];
    if (!known) {
        known = &Registry::Get(type.name(), &type);
    }
    return *known;
}

const TypeInfo& Object::GetType() const {
    // The first call must come after construction: inside a base constructor typeid gives the
    // base, and that answer would be kept.
    if (!cachedType) {
        cachedType = &TypeOf(typeid(*this));
    }
    return *cachedType;
}

const std::vector<const TypeInfo*>& AllTypes() {
    return State().registered;
}

const TypeInfo* FindType(std::string_view name, const TypeInfo& base) {
    const TypeInfo* bySimpleName = nullptr;
    // The index holds simple names, so engine::TextAsset is looked up as TextAsset. A full match
    // wins at once; among equal simple names the smallest full name does. A qualified name that
    // matches no full name gives null.
    const auto [first, last] = State().byName.equal_range(SimpleName(std::string(name)));
    for (auto entry = first; entry != last; ++entry) {
        const TypeInfo* type = entry->second;
        if (!type->IsA(base)) {
            continue;
        }
        if (type->FullName() == name) {
            return type;
        }
        if (type->Name() == name && (!bySimpleName || type->FullName() < bySimpleName->FullName())) {
            bySimpleName = type;
        }
    }
    return bySimpleName;
}

std::string ValueType::Name() const {
    switch (kind) {
        case Kind::Void:
            return "Void";
        case Kind::Bool:
            return "Boolean";
        case Kind::Int:
            return "Int32";
        case Kind::Float:
            return "Single";
        case Kind::String:
            return "String";
        case Kind::List:
            return element->Name() + "[]";
        default:
            break;
    }
    // The vector types are aliases, which the compiler's names do not show.
    static const std::map<const TypeInfo*, std::string> aliases = {{&TypeOf<Vector2>(), "Vector2"},
                                                                   {&TypeOf<Vector3>(), "Vector3"},
                                                                   {&TypeOf<Vector4>(), "Vector4"},
                                                                   {&TypeOf<Vector2Int>(), "Vector2Int"},
                                                                   {&TypeOf<Quaternion>(), "Quaternion"}};
    return aliases.contains(type) ? aliases.at(type) : type->Name();
}

bool ValueType::IsAssignableTo(const ValueType& other) const {
    if (kind == Kind::Reference && other.kind == Kind::Reference) {
        return type->IsA(*other.type);
    }
    return *this == other;
}

const RefBase& Value::AsReference(const TypeInfo& wanted) const {
    const auto& reference = std::any_cast<const RefBase&>(held);
    // A null reference passes for any wanted type. A value that holds no reference has already
    // thrown std::bad_any_cast above.
    const Tracked* target = reference.Target();
    if (target && !TypeOf(typeid(*target)).IsA(wanted)) {
        throw std::invalid_argument(Format("a {} is no {}", TypeOf(typeid(*target)).Name(), wanted.Name()));
    }
    return reference;
}

void* FieldInfo::AddressIn(Instance instance) const {
    // The offset counts from the start of the owner, which may itself lie some way into the
    // instance.
    void* base = instance.type->Upcast(instance.address, *owner);
    if (!base) {
        throw std::invalid_argument(Format("{} has no field '{}'", instance.type->Name(), name));
    }
    return static_cast<char*>(base) + offset;
}

Value MethodInfo::Invoke(Tracked* target, std::span<const Value> arguments) const {
    if (!isStatic && (!target || !TypeOf(typeid(*target)).IsA(*owner))) {
        throw std::invalid_argument(Format("{} must be called on a {}", name, owner->Name()));
    }
    if (arguments.size() != parameters.size()) {
        throw std::invalid_argument(
            Format("{}::{} takes {} arguments", owner->Name(), name, parameters.size()));
    }
    // Keeps the target alive if the call drops its last owner. Going through the weak pointer
    // gives null, not an exception, for a target that no shared pointer owns.
    const std::shared_ptr<Tracked> held = target ? target->weak_from_this().lock() : nullptr;
    return call(target, arguments);
}

const std::vector<TypeInfo::Ancestor>& TypeInfo::Ancestors() const {
    // Empty means not yet worked out, as a finished list holds at least the type itself. Offsets
    // add up: a base at 16 that has its own base at 8 puts the latter at 24.
    if (ancestors.empty()) {
        ancestors.push_back({this, 0});
        for (const DirectBase& base : DirectBasesOf(runtimeType)) {
            for (const Ancestor& ancestor : TypeOf(*base.type).Ancestors()) {
                ancestors.push_back({ancestor.type, base.offset + ancestor.offset});
            }
        }
    }
    return ancestors;
}

const TypeInfo* TypeInfo::Base() const {
    return Ancestors().size() > 1 ? ancestors[1].type : nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return std::ranges::find(Ancestors(), &other, &Ancestor::type) != ancestors.end();
}

void* TypeInfo::Upcast(void* address, const TypeInfo& base) const {
    const auto found = std::ranges::find(Ancestors(), &base, &Ancestor::type);
    return found != ancestors.end() ? static_cast<char*>(address) + found->offset : nullptr;
}

std::shared_ptr<void> TypeInfo::CreateAs(const TypeInfo& base) const {
    if (!factory || !IsA(base)) {
        return nullptr;
    }
    const std::shared_ptr<void> created = factory();
    // Shares ownership with the whole object but points at its base part, which the static cast in
    // Create needs.
    return {created, Upcast(created.get(), base)};
}

const std::vector<const FieldInfo*>& TypeInfo::Fields() const {
    if (allFields.empty()) {
        // Walked backwards, so bases come before the class: with C derived from A and B the order
        // is B, A, C.
        for (auto ancestor = Ancestors().rbegin(); ancestor != ancestors.rend(); ++ancestor) {
            for (const FieldInfo& field : ancestor->type->fields) {
                allFields.push_back(&field);
            }
        }
    }
    return allFields;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Searched from the back, so a field hides an inherited one of the same name.
    const auto found = std::ranges::find(Fields().rbegin(), Fields().rend(), fieldName, &FieldInfo::name);
    return found != Fields().rend() ? *found : nullptr;
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view methodName) const {
    std::vector<const MethodInfo*> found;
    for (const Ancestor& ancestor : Ancestors()) {
        for (const MethodInfo& method : ancestor.type->methods) {
            if (method.name == methodName) {
                found.push_back(&method);
            }
        }
    }
    return found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const std::vector<const MethodInfo*> found = FindMethods(methodName);
    return found.empty() ? nullptr : found.front();
}

std::string TypeInfo::EnumeratorName(int value) const {
    // The first of several names for one value wins; a 3 with names for just 1 and 2 gives "3".
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found != enumerators.end() ? found->name : std::to_string(value);
}

}  // namespace engine
