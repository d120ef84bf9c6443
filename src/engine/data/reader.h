#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/data/node.h"
#include "engine/data/type_info.h"

namespace engine {

/// Turns nodes into values. A record is read field by field as its `Describe` says, unless it has a public
/// `void ReadFrom(const Node&, Reader&)`; then its `OnLoaded()` runs, if it has one.
/// A mistake in one field is logged, and the other fields are still read.
class Reader {
public:
    /// Resolves references to the objects of the scene or template that is being read.
    using ObjectFinder = std::function<Ref<Object>(const Node&, const TypeInfo& wanted)>;

    explicit Reader(ObjectFinder findObject = {}) : findObject(std::move(findObject)) {}

    void Read(bool& value, const Node& node);
    void Read(int& value, const Node& node);
    void Read(float& value, const Node& node);
    void Read(double& value, const Node& node);
    void Read(std::string& value, const Node& node);
    void Read(Vector2& value, const Node& node);
    void Read(Vector2Int& value, const Node& node);
    void Read(Vector3& value, const Node& node);
    void Read(Vector4& value, const Node& node);
    void Read(Quaternion& value, const Node& node);
    void Read(Color& value, const Node& node);
    void Read(Rect& value, const Node& node);

    template <class T>
    void Read(Ref<T>& value, const Node& node) {
        value = Ref<T>::Unchecked(ReadReference(node, TypeOf<T>()));
    }

    template <class T>
    void Read(std::vector<T>& list, const Node& node) {
        const std::vector<Node>& items = node.AsList();
        list = std::vector<T>(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                list[i] = items[i].AsBool();
            } else {
                Read(list[i], items[i]);
            }
        }
    }

    template <class T, size_t N>
    void Read(std::array<T, N>& list, const Node& node) {
        ExpectLength(node, N);
        for (size_t i = 0; i < N; ++i) {
            Read(list[i], node.AsList()[i]);
        }
    }

    template <class T, class Less>
    void Read(std::map<std::string, T, Less>& map, const Node& node) {
        map.clear();
        for (const Node& member : node.AsMap()) {
            Read(map[member.Key()], member);
        }
    }

    template <class T>
    void Read(std::optional<T>& value, const Node& node) {
        value.reset();
        if (!node.IsNull()) {
            Read(value.emplace(), node);
        }
    }

    /// A record of the class that its "$class" names, which may be left out for `T` itself.
    template <class T>
    void Read(std::shared_ptr<T>& value, const Node& node) {
        value = node.IsNull() ? nullptr : ClassOf(node, TypeOf<T>()).template Create<T>();
        if (value) {
            Read(*value, node);
        }
    }

    template <class T>
    void Read(T& value, const Node& node) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnum(node, TypeOf<T>()));
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(node.AsInt());
        } else if constexpr (requires { value.ReadFrom(node, *this); }) {
            value.ReadFrom(node, *this);
        } else {
            ReadFields(Instance::Of(value), node);
        }
        if constexpr (requires { value.OnLoaded(); }) {
            value.OnLoaded();
        }
    }

    /// Reads `node` into `field`, which lies at `address`, within the field's `CountBound`.
    void ReadField(const FieldInfo& field, void* address, const Node& node);
    /// Reads each member of `node` into the described field of that name, but for those in `except`.
    void ReadFields(Instance instance, const Node& node, std::initializer_list<std::string_view> except = {});
    Ref<Object> ReadReference(const Node& node, const TypeInfo& wanted);
    /// A name, a list of names (which are or-ed), or a number.
    static int ReadEnum(const Node& node, const TypeInfo& type);
    /// A bool, int, float, string, enumerator or reference, as an argument for a call by name.
    Value ReadValue(const Node& node, const ValueType& type);
    /// The kind of `base` that the node's "$class" names; `base` itself without one. It can be created.
    static const TypeInfo& ClassOf(const Node& node, const TypeInfo& base);

private:
    static void ExpectLength(const Node& node, size_t length);

    ObjectFinder findObject;
};

/// Copies described fields, and points references to a copied object at its copy. A record with a public
/// `void CopyFrom(const T&, Copier&)` copies itself, and one with only `ReadFrom` is assigned.
class Copier {
public:
    void Map(const Object& source, const Ref<Object>& copy) { copies[source.Serial()] = copy; }
    RefBase Remapped(const RefBase& reference) const;
    void CopyFields(Instance to, Instance from);

    template <class T>
    void Copy(Ref<T>& to, const Ref<T>& from) {
        to = Ref<T>::Unchecked(Remapped(from));
    }

    template <class T>
    void Copy(std::vector<T>& to, const std::vector<T>& from) {
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            to = std::vector<T>(from.size());
            for (size_t i = 0; i < from.size(); ++i) {
                Copy(to[i], from[i]);
            }
        }
    }

    template <class T, size_t N>
    void Copy(std::array<T, N>& to, const std::array<T, N>& from) {
        for (size_t i = 0; i < N; ++i) {
            Copy(to[i], from[i]);
        }
    }

    template <class T, class Less>
    void Copy(std::map<std::string, T, Less>& to, const std::map<std::string, T, Less>& from) {
        to.clear();
        for (const auto& [key, value] : from) {
            Copy(to[key], value);
        }
    }

    template <class T>
    void Copy(std::optional<T>& to, const std::optional<T>& from) {
        to.reset();
        if (from) {
            Copy(to.emplace(), *from);
        }
    }

    template <class T>
    void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from) {
        to = from ? Instance::Of(*from).type->template Create<T>() : nullptr;
        if (to) {
            Copy(*to, *from);
        }
    }

    template <class T>
    void Copy(T& to, const T& from) {
        if constexpr (requires { to.CopyFrom(from, *this); }) {
            to.CopyFrom(from, *this);
        } else if constexpr (kIsPlain<T> ||
                             requires(Node& node, Reader& reader) { to.ReadFrom(node, reader); }) {
            to = from;
        } else {
            CopyFields(Instance::Of(to), Instance::Of(from));
        }
        if constexpr (requires { to.OnLoaded(); }) {
            to.OnLoaded();
        }
    }

private:
    template <class T>
    static constexpr bool kIsVector = requires { typename T::length_type; };
    /// A record that holds a `Ref` is never trivially copyable, so these need no remapping.
    template <class T>
    static constexpr bool kIsPlain =
        std::is_trivially_copyable_v<T> || std::is_same_v<T, std::string> || kIsVector<T>;

    std::unordered_map<uint64_t, Ref<Object>> copies;
};

}  // namespace engine
