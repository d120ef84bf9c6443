#pragma once

#include <bit>

#include "engine/data/reader.h"
#include "engine/data/type_info.h"

namespace engine {

/// The registry's own side of describing.
class Registry {
public:
    static TypeInfo& Register(const std::type_info& type);
    static void RegisterEnum(const std::type_info& type, std::string_view names, std::vector<int> values);
    static FieldInfo& AddField(TypeInfo& owner, std::string_view name, const ValueType& type,
                               ptrdiff_t offset);
    static MethodInfo& AddMethod(TypeInfo& owner, std::string_view name, const ValueType& result,
                                 std::initializer_list<const ValueType*> parameters,
                                 std::initializer_list<std::string_view> parameterNames);
    static TypeInfo& Get(std::string_view mangledName, const std::type_info* runtimeType);
};

/// What a class fills in, in its `static void Describe(Type<T>&)`. Its name and bases are found out from the
/// class itself, and what its bases describe is inherited. Include this header in source files only.
///
///     void Lamp::Describe(Type<Lamp>& type) {
///         type.Field("burnTime", &Lamp::burnTime);
///         type.Method("Light", &Lamp::Light);
///     }
///     REGISTER_TYPE(Lamp);
template <class T>
class Type {
public:
    static bool Register() {
        Type type(Registry::Register(typeid(T)));
        if constexpr (std::is_default_constructible_v<T>) {
            type.info.factory = []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new T()); };
        }
        if constexpr (requires { T::Describe(type); }) {
            T::Describe(type);
        }
        return true;
    }

    /// A field that content sets and a copy takes over. See `Reader` for the types it may have.
    template <class V, class Owner>
    FieldInfo& Field(std::string_view name, V Owner::* member) {
        V T::* own = member;
        // A pointer to a data member is its offset.
        FieldInfo& field = Registry::AddField(info, name, ValueTypeOf<V>(), std::bit_cast<ptrdiff_t>(own));
        field.read = &ReadField<V>;
        field.copy = &CopyField<V>;
        return field;
    }

    /// A method that content, animation events and events by name may call. `T` must be `Tracked`.
    template <class R, class Owner, class... Args>
    MethodInfo& Method(std::string_view name, R (Owner::*method)(Args...)) {
        return Add<R, Args...>(name, {}, false, [method](Tracked* self, auto... args) -> R {
            return (static_cast<T*>(self)->*method)(args...);
        });
    }

    template <class R, class Owner, class... Args>
    MethodInfo& Method(std::string_view name, R (Owner::*method)(Args...) const) {
        return Add<R, Args...>(name, {}, false, [method](Tracked* self, auto... args) -> R {
            return (static_cast<T*>(self)->*method)(args...);
        });
    }

    /// A static function, to be found by its annotation.
    template <class R, class... Args>
    MethodInfo& Function(std::string_view name, R (*function)(Args...),
                         std::initializer_list<std::string_view> parameterNames = {}) {
        return Add<R, Args...>(name, parameterNames, true,
                               [function](Tracked*, auto... args) -> R { return function(args...); });
    }

    template <class A>
    void Annotate(A annotation) {
        info.annotations.emplace_back(std::move(annotation));
    }

private:
    explicit Type(TypeInfo& info) : info(info) {}

    template <class V>
    static void ReadField(void* field, const Node& node, Reader& reader) {
        reader.Read(*static_cast<V*>(field), node);
    }

    template <class V>
    static void CopyField(void* to, const void* from, Copier& copier) {
        copier.Copy(*static_cast<V*>(to), *static_cast<const V*>(from));
    }

    template <class R, class... Args, class Call>
    MethodInfo& Add(std::string_view name, std::initializer_list<std::string_view> parameterNames,
                    bool isStatic, Call call) {
        MethodInfo& method = Registry::AddMethod(info, name, ValueTypeOf<std::decay_t<R>>(),
                                                 {&ValueTypeOf<std::decay_t<Args>>()...}, parameterNames);
        method.isStatic = isStatic;
        method.call = [call](Tracked* self, std::span<const Value> values) {
            return [&]<size_t... I>(std::index_sequence<I...>) -> Value {
                if constexpr (std::is_copy_constructible_v<R>) {
                    return call(self, values[I].template As<std::decay_t<Args>>()...);
                } else {
                    static_assert(std::is_void_v<R>, "Describe a method that starts the routine instead");
                    call(self, values[I].template As<std::decay_t<Args>>()...);
                    return {};
                }
            }(std::index_sequence_for<Args...>());
        };
        return method;
    }

    TypeInfo& info;
};

template <class E>
bool RegisterEnum(std::string_view names, std::initializer_list<E> enumerators) {
    std::vector<int> values;
    for (E enumerator : enumerators) {
        values.push_back(static_cast<int>(enumerator));
    }
    Registry::RegisterEnum(typeid(E), names, std::move(values));
    return true;
}

}  // namespace engine

#define KESSA_JOIN_EXPANDED(a, b) a##b
#define KESSA_JOIN(a, b) KESSA_JOIN_EXPANDED(a, b)

/// Once for every class that has a `Describe` or that content names, in its source file.
#define REGISTER_TYPE(...)                                                   \
    [[maybe_unused]] static const bool KESSA_JOIN(registered, __COUNTER__) = \
        ::engine::Type<__VA_ARGS__>::Register()

/// Names the enumerators that content may use: `REGISTER_ENUM(Image::Mode, Simple, Sliced, Filled);`
#define REGISTER_ENUM(Enum, ...)                                                  \
    [[maybe_unused]] static const bool KESSA_JOIN(registered, __COUNTER__) = [] { \
        using enum Enum;                                                          \
        return ::engine::RegisterEnum<Enum>(#__VA_ARGS__, {__VA_ARGS__});         \
    }()
