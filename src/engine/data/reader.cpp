/*
 * Converts content nodes into C++ values and copies described fields between objects. ReadFields
 * pairs the members of a node with the fields of a type and calls the field's `read` function,
 * which comes back to the Read overload for that field's type. References go to the `findObject`
 * callback or to the AssetLoader, depending on their form and the wanted type. Copier runs over
 * the fields in a similar way and replaces references to copied things with their copies.
 */
#include "engine/data/reader.h"

#include "engine/core/log.h"
#include "engine/data/asset_loader.h"

namespace engine {
namespace {

/// One number fills every component; a list gives at least `least` of them.
template <class V>
void ReadVector(V& value, const Node& node, int least) {
    if (node.IsNumber()) {
        value = V(node.AsFloat());
        return;
    }
    const auto count = std::ssize(node.AsList());
    // Components that a short list leaves out keep what `value` held: [1, 2] read into a Vector3
    // sets x and y and leaves z.
    if (count < least || count > V::length()) {
        node.Fail(Format("expected {} numbers, found {}", V::length(), count));
    }
    for (int i = 0; i < count; ++i) {
        value[i] = node.AsList()[i].AsFloat();
    }
}

}  // namespace

void Reader::Read(bool& value, const Node& node) {
    value = node.AsBool();
}

void Reader::Read(int& value, const Node& node) {
    value = node.AsInt();
}

void Reader::Read(float& value, const Node& node) {
    value = node.AsFloat();
}

void Reader::Read(double& value, const Node& node) {
    value = node.AsDouble();
}

void Reader::Read(std::string& value, const Node& node) {
    value = node.AsString();
}

void Reader::Read(Vector2& value, const Node& node) {
    ReadVector(value, node, 2);
}

void Reader::Read(Vector3& value, const Node& node) {
    ReadVector(value, node, 2);
}

void Reader::Read(Vector4& value, const Node& node) {
    ReadVector(value, node, 4);
}

void Reader::Read(Vector2Int& value, const Node& node) {
    // A single number, which the float vectors accept, fails here because it is no list.
    ExpectLength(node, 2);
    value = {node.AsList()[0].AsInt(), node.AsList()[1].AsInt()};
}

void Reader::Read(Quaternion& value, const Node& node) {
    // Insists on three angles, since reading a Vector3 would also take one number or a list of
    // two.
    ExpectLength(node, 3);
    Vector3 degrees;
    Read(degrees, node);
    value = FromEuler(degrees);
}

void Reader::Read(Color& value, const Node& node) {
    if (node.IsList()) {
        // Starts from 1, so that the alpha of a list of three such as [1, 0, 0] is 1. A bare
        // number is not spread over the channels but fails in AsString.
        Vector4 channels(1);
        ReadVector(channels, node, 3);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (!ParseColor(node.AsString(), value)) {
        node.Fail(Format("'{}' is no colour", node.AsString()));
    }
}

void Reader::Read(Rect& value, const Node& node) {
    ExpectLength(node, 4);
    Vector4 numbers;
    Read(numbers, node);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void Reader::ExpectLength(const Node& node, size_t length) {
    if (node.AsList().size() != length) {
        node.Fail(Format("expected {} entries, found {}", length, node.AsList().size()));
    }
}

void Reader::ReadFields(Instance instance, const Node& node, std::initializer_list<std::string_view> except) {
    for (const Node& member : node.AsMap()) {
        // "$class" names the type and not a field; ClassOf reads it.
        if (member.Key() == "$class" || std::ranges::find(except, member.Key()) != except.end()) {
            continue;
        }
        // Members are wrapped one by one and read in written order. Fields that the node does not
        // mention keep their values.
        ReportContentErrors([&] {
            const FieldInfo* field = instance.type->FindField(member.Key());
            if (!field) {
                member.Fail(Format("{} has no field '{}'", instance.type->Name(), member.Key()));
            }
            ReadField(*field, field->AddressIn(instance), member);
        });
    }
}

// The registered `read` casts the address to the field's own type, so `address` must belong to
// this very field.
void Reader::ReadField(const FieldInfo& field, void* address, const Node& node) {
    const CountBound* bound = field.Annotation<CountBound>();
    if (!bound || field.type->kind != ValueType::Kind::Int) {
        field.read(address, node, *this);
        return;
    }
    int& count = *static_cast<int*>(address);
    // The number is written first and judged afterwards. With bounds of 1 to 100 and a field
    // holding 5, a 500 goes into the field, is refused and is exchanged for 5 again, while the
    // message still shows 500.
    const int kept = count;
    field.read(address, node, *this);
    if (!bound->Admits(count)) {
        node.Fail(Format("'{}' makes one thing for each unit, and may be from {} to {}, not {}", field.name,
                         bound->least, bound->most, std::exchange(count, kept)));
    }
}

Ref<Object> Reader::ReadReference(const Node& node, const TypeInfo& wanted) {
    if (node.IsNull()) {
        return {};
    }
    if (node.IsMap()) {
        return AssetLoader::ReadInline(node, wanted, *this);
    }
    // A text is a path to an object if there is a resolver, no leading '@', and the wanted type is
    // no asset. Otherwise the AssetLoader follows it.
    if (findObject && !node.AsString().starts_with('@') && !wanted.IsA<Asset>()) {
        return findObject(node, wanted);
    }
    return AssetLoader::Follow(node, wanted);
}

int Reader::ReadEnum(const Node& node, const TypeInfo& type) {
    // A number is taken as it is, without a look at the enumerators.
    if (node.IsNumber()) {
        return node.AsInt();
    }
    if (node.IsList()) {
        int flags = 0;
        for (const Node& flag : node.AsList()) {
            // Entries combine as bits, and lists may nest: values 1 and 4 give 5, and an empty
            // list gives 0.
            flags |= ReadEnum(flag, type);
        }
        return flags;
    }
    std::string known;
    for (const TypeInfo::Enumerator& enumerator : type.Enumerators()) {
        if (enumerator.name == node.AsString()) {
            return enumerator.value;
        }
        known += " " + enumerator.name;
    }
    node.Fail(Format("'{}' is no {}; there are:{}", node.AsString(), type.Name(), known));
}

Value Reader::ReadValue(const Node& node, const ValueType& type) {
    switch (type.kind) {
        case ValueType::Kind::Bool:
            return node.AsBool();
        case ValueType::Kind::Int:
            return node.AsInt();
        case ValueType::Kind::Float:
            return node.AsFloat();
        case ValueType::Kind::String:
            return node.AsString();
        case ValueType::Kind::Enum:
            // For enums and references `type.type` is dereferenced, so it must be set.
            return ReadEnum(node, *type.type);
        case ValueType::Kind::Reference:
            return ReadReference(node, *type.type);
        default:
            node.Fail(Format("a {} cannot be given as an argument", type.Name()));
    }
}

const TypeInfo& Reader::ClassOf(const Node& node, const TypeInfo& base) {
    const Node* named = node.Find("$class");
    const TypeInfo* type = named ? FindType(named->AsString(), base) : &base;
    if (!type) {
        named->Fail(Format("'{}' is no known kind of {}", named->AsString(), base.Name()));
    }
    // Holds for the base too: a node without "$class" fails when the base itself cannot be
    // created.
    if (!type->CanCreate()) {
        node.Fail(Format("a {} cannot be created; name a kind of it with \"$class\"", type->Name()));
    }
    return *type;
}

RefBase Copier::Remapped(const RefBase& reference) const {
    // A reference to something that was not copied has no entry and goes on pointing to the
    // original.
    const auto found = copies.find(reference.Serial());
    return found != copies.end() ? found->second : reference;
}

void Copier::CopyFields(Instance to, Instance from) {
    // The fields are those of the source's type, so `to` must have them as well.
    for (const FieldInfo* field : from.type->Fields()) {
        field->copy(field->AddressIn(to), field->AddressIn(from), *this);
    }
}

}  // namespace engine
