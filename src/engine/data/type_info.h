#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Copier;
class Node;
class Reader;
class TypeInfo;

/// The description of the class that `pointerType` points to. Going through the pointer's type is what lets
/// the class be incomplete.
TypeInfo& TypeOfPointee(const std::type_info& pointerType);
/// The description of a complete class: `TypeOf(typeid(*thing))`.
const TypeInfo& TypeOf(const std::type_info& type);

/// Works for any class or enumeration, described or not, complete or not.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = TypeOfPointee(typeid(T*));
    return type;
}

/// Every registered class and enumeration, sorted by full name.
const std::vector<const TypeInfo*>& AllTypes();
/// The registered class with this full or simple name among the kinds of `base`, or null.
const TypeInfo* FindType(std::string_view name, const TypeInfo& base);

/// The type of a field, parameter or payload.
struct ValueType {
    enum class Kind { Void, Bool, Int, Float, String, Enum, Reference, Shared, List, Record };

    Kind kind;
    const TypeInfo* type;      ///< For a reference or shared pointer, that of its target.
    const ValueType* element;  ///< Of a list.

    /// "Void", "Boolean", "Int32", "Single", "String", a class's simple name, or a list's "Element[]".
    std::string Name() const;
    /// The same type, or a reference to a kind of what `other` refers to.
    bool IsAssignableTo(const ValueType& other) const;
    bool operator==(const ValueType&) const = default;
};

template <class T>
constexpr bool kIsShared = false;
template <class T>
constexpr bool kIsShared<std::shared_ptr<T>> = true;
template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
const TypeInfo& TargetTypeOf(const Ref<T>*) {
    return TypeOf<T>();
}

template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType value = []() -> ValueType {
        using Kind = ValueType::Kind;
        if constexpr (kIsRef<T>) {
            return {Kind::Reference, &TargetTypeOf(static_cast<T*>(nullptr))};
        } else if constexpr (kIsShared<T>) {
            return {Kind::Shared, &TypeOf<typename T::element_type>()};
        } else if constexpr (kIsList<T>) {
            return {Kind::List, &TypeOf<T>(), &ValueTypeOf<typename T::value_type>()};
        } else {
            return {std::is_void_v<T>                ? Kind::Void
                    : std::is_same_v<T, bool>        ? Kind::Bool
                    : std::is_same_v<T, int>         ? Kind::Int
                    : std::is_same_v<T, float>       ? Kind::Float
                    : std::is_same_v<T, std::string> ? Kind::String
                    : std::is_enum_v<T>              ? Kind::Enum
                                                     : Kind::Record,
                    &TypeOf<T>()};
        }
    }();
    return value;
}

/// An argument of a call by name. An enumerator is held as its int, and any reference as a `RefBase`.
class Value {
public:
    Value() = default;
    Value(const char* text) : held(std::string(text)) {}

    template <class T>
        requires(!std::is_same_v<T, Value> && !std::is_array_v<T>)
    Value(const T& value) {
        if constexpr (kIsRef<T>) {
            held = static_cast<const RefBase&>(value);
        } else if constexpr (std::is_enum_v<T>) {
            held = static_cast<int>(value);
        } else {
            held.emplace<T>(value);
        }
    }

    bool IsEmpty() const { return !held.has_value(); }

    /// An empty value gives `T()`. One of another type throws.
    template <class T>
    T As() const {
        if constexpr (std::is_default_constructible_v<T>) {
            if (IsEmpty()) {
                return T();
            }
        }
        if constexpr (kIsRef<T>) {
            return T::Unchecked(AsReference(*ValueTypeOf<T>().type));
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(std::any_cast<int>(held));
        } else {
            return std::any_cast<T>(held);
        }
    }

    /// The reference that it holds, or null.
    RefBase* Reference() { return std::any_cast<RefBase>(&held); }

private:
    const RefBase& AsReference(const TypeInfo& wanted) const;

    std::any held;
};

/// Carries annotations: values of any type, attached in `Describe`.
struct Annotated {
    template <class A>
    const A* Annotation() const {
        for (const std::any& annotation : annotations) {
            if (const A* found = std::any_cast<A>(&annotation)) {
                return found;
            }
        }
        return nullptr;
    }

    std::vector<std::any> annotations;
};

/// Some object or record, seen as its most derived class.
struct Instance {
    template <class T>
    static Instance Of(const T& thing) {
        if constexpr (std::is_polymorphic_v<T>) {
            return {&TypeOf(typeid(thing)), const_cast<void*>(dynamic_cast<const void*>(&thing))};
        } else {
            return {&TypeOf<T>(), const_cast<T*>(&thing)};
        }
    }

    const TypeInfo* type;
    void* address;
};

/// On an int field whose value makes one thing for each unit (a heart, a divider, a slot): content may ask
/// for no fewer than `least` and no more than `most`. Any other value is an error with its place, and the
/// field keeps what it had. `type.Field("maxMood", &Customer::maxMood).Annotate(CountBound{.most = 10})`
struct CountBound {
    int least = 0;
    int most = 0;

    bool Admits(int count) const { return count >= least && count <= most; }
};

struct FieldInfo : Annotated {
    template <class A>
    FieldInfo& Annotate(A annotation) {
        annotations.emplace_back(std::move(annotation));
        return *this;
    }

    /// Where the field lies in `instance`, which must be a kind of `owner`.
    void* AddressIn(Instance instance) const;

    /// The field of `thing`; null if the field is no `V`.
    template <class V, class T>
    V* In(T& thing) const {
        return *type == ValueTypeOf<V>() ? static_cast<V*>(AddressIn(Instance::Of(thing))) : nullptr;
    }

    std::string name;
    const TypeInfo* owner = nullptr;
    const ValueType* type = nullptr;
    ptrdiff_t offset = 0;
    void (*read)(void* field, const Node& node, Reader& reader) = nullptr;
    void (*copy)(void* to, const void* from, Copier& copier) = nullptr;
};

/// A method that data may call, or a static function such as a debug command.
struct MethodInfo : Annotated {
    struct Parameter {
        std::string name;
        const ValueType* type;
    };

    template <class A>
    MethodInfo& Annotate(A annotation) {
        annotations.emplace_back(std::move(annotation));
        return *this;
    }

    /// `target` is null for a static function. Throws if it or the arguments do not fit.
    Value Invoke(Tracked* target, std::span<const Value> arguments = {}) const;

    std::string name;
    const TypeInfo* owner = nullptr;
    const ValueType* result = nullptr;
    std::vector<Parameter> parameters;
    std::function<Value(Tracked*, std::span<const Value>)> call;
    bool isStatic = false;
};

/// What the registry knows of a class or enumeration.
class TypeInfo : public Annotated {
public:
    struct Enumerator {
        std::string name;
        int value;
    };

    /// Without namespace or enclosing class.
    const std::string& Name() const { return name; }
    const std::string& FullName() const { return fullName; }
    /// The first direct base class, or null.
    const TypeInfo* Base() const;
    /// Whether this is `other`, derives from it, or has it as an interface.
    bool IsA(const TypeInfo& other) const;
    template <class T>
    bool IsA() const {
        return IsA(TypeOf<T>());
    }
    /// From the address of an object of this class to that of its `base`; null if it has no such base.
    void* Upcast(void* address, const TypeInfo& base) const;

    /// Registered, not abstract, and constructible without arguments.
    bool CanCreate() const { return factory != nullptr; }
    /// A new plain object; null if that cannot be or this is no kind of `T`. Components and assets are made
    /// by `SceneObject::Add` and `Assets::Create` instead.
    template <class T>
    std::shared_ptr<T> Create() const {
        return std::static_pointer_cast<T>(CreateAs(TypeOf<T>()));
    }
    std::shared_ptr<void> CreateAs(const TypeInfo& base) const;

    const std::deque<FieldInfo>& OwnFields() const { return fields; }
    /// Inherited fields first.
    const std::vector<const FieldInfo*>& Fields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;

    /// Static functions included.
    const std::deque<MethodInfo>& OwnMethods() const { return methods; }
    /// Own and inherited, the most derived first.
    std::vector<const MethodInfo*> FindMethods(std::string_view methodName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    const std::vector<Enumerator>& Enumerators() const { return enumerators; }
    /// The number as text when it has no name.
    std::string EnumeratorName(int value) const;

private:
    friend class Registry;
    template <class T>
    friend class Type;

    struct Ancestor {
        const TypeInfo* type;
        ptrdiff_t offset;
    };

    /// Itself first, then its bases depth first.
    const std::vector<Ancestor>& Ancestors() const;

    std::string name;
    std::string fullName;
    const std::type_info* runtimeType = nullptr;
    bool registered = false;
    std::shared_ptr<void> (*factory)() = nullptr;
    std::deque<FieldInfo> fields;
    std::deque<MethodInfo> methods;
    std::vector<Enumerator> enumerators;
    mutable std::vector<Ancestor> ancestors;
    mutable std::vector<const FieldInfo*> allFields;
};

/// The name of an enumerator of a registered enumeration.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    return TypeOf<E>().EnumeratorName(static_cast<int>(value));
}

}  // namespace engine
