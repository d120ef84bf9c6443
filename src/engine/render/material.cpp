/*
 * Keeps a material's parameters as a short list of entries found by number, and fills it from the
 * shading or from data. SetShading decides which parameters exist; ReadFrom then accepts only
 * those, so a misspelt name fails instead of being ignored. Look::Tint combines the values for
 * drawing.
 */
#include "engine/render/material.h"

#include "engine/data/describe.h"

namespace engine {
namespace {

constexpr Color kInk{0.17f, 0.14f, 0.19f, 1};

}  // namespace

REGISTER_ENUM(Shading, Sprite, Additive, Hole, Blur, Figure);
REGISTER_TYPE(Material);

// A name gets the next number when first seen, so numbers depend on the order of use and must not
// be saved. The map is made at the first call, which lets static PropertyIds be built before main.
PropertyId::PropertyId(std::string_view name) {
    static auto& numbers = *new std::map<std::string, int, std::less<>>;
    const auto known = numbers.find(name);
    number = known != numbers.end() ? known->second : numbers.emplace(name, numbers.size()).first->second;
}

// The pointer holds only until an entry is added or the block is cleared.
const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found != entries.end() ? &*found : nullptr;
}

PropertyBlock::Entry& PropertyBlock::Slot(PropertyId id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found != entries.end() ? *found : entries.emplace_back(Entry{id});
}

Vector4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->value : Vector4();
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

Ref<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->texture : nullptr;
}

Material::Material(Shading shading) {
    SetShading(shading);
}

// One shared material: a change to it shows wherever it is used.
const Ref<Material>& Material::Default() {
    static const Ref<Material> material = [] {
        const Ref<Material> plain = Assets::Create<Material>();
        plain->SetName("Default");
        return plain;
    }();
    return material;
}

void Material::SetShading(Shading value) {
    using P = Properties;
    shading = value;
    // Drops all earlier values, so that no parameter of the former shading remains. Keywords stay.
    Clear();
    SetTexture(P::mainTex, {});
    SetColor(P::color, Color::White());
    SetFloat(P::alpha, 1);
    SetFloat(P::emission, 0);
    SetColor(P::outlineColor, shading == Shading::Figure ? kInk : Color::Clear());
    if (shading == Shading::Hole || shading == Shading::Blur) {
        SetFloat(shading == Shading::Hole ? P::hole : P::radius, 0);
    } else if (shading == Shading::Figure) {
        SetColor(P::skinColor, Color::White());
        SetColor(P::hairColor, Color::White());
        for (PropertyId id :
             {P::colorMask, P::uOffset, P::vOffset, P::angriness, P::tears, P::smirk, P::outlineWidth}) {
            SetFloat(id, 0);
        }
    }
}

void Material::SetKeyword(const std::string& keyword, bool on) {
    if (on) {
        keywords.insert(keyword);
    } else {
        keywords.erase(keyword);
    }
}

void Material::ReadFrom(const Node& node, Reader& reader) {
    // Read ahead of the other members wherever it stands, because SetShading would wipe values
    // already set.
    if (const Node* named = node.Find("shading")) {
        SetShading(static_cast<Shading>(Reader::ReadEnum(*named, TypeOf<Shading>())));
    }
    for (const Node& member : node.AsMap()) {
        const std::string& key = member.Key();
        if (key == "shading" || key == "$class") {
            continue;
        }
        if (!Has(key)) {
            member.Fail("a " + EnumName(shading) + " material has no parameter '" + key + "'");
        }
        // A string that parses as a colour is one; any other is read as a reference to a texture.
        if (Color color; member.IsString() && ParseColor(member.AsString(), color)) {
            SetColor(key, color);
        } else if (member.IsNumber() || member.IsList()) {
            Vector4 value;
            reader.Read(value, member);
            SetVector(key, value);
        } else {
            SetTexture(key, reader.ReadReference(member, TypeOf<Texture>()).As<Texture>());
        }
    }
}

void Material::CopyFrom(const Asset& source, Copier&) {
    const auto& other = static_cast<const Material&>(source);
    // Assigns the parameters alone and leaves the Asset part untouched. `source` must be a
    // Material, as the cast is unchecked.
    PropertyBlock::operator=(other);
    shading = other.shading;
    keywords = other.keywords;
}

Color Look::Tint(Color color) const {
    // Alpha is multiplied twice: 0.5 with a "_Color" alpha of 0.5 and an "_Alpha" of 0.5 gives
    // 0.125. The other channels are not premultiplied.
    color = color * GetColor(Properties::color);
    return color.WithAlpha(color.a * Float(Properties::alpha));
}

}  // namespace engine
