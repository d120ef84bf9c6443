#pragma once

#include <set>

#include "engine/render/texture.h"

namespace engine {

/// The name of a material's parameter, as a number that is quick to compare.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    int number;
};

/// Named parameters. On a renderer, those that it has stand above the material's.
class PropertyBlock {
public:
    struct Entry {
        PropertyId id;
        Vector4 value;
        Ref<Texture> texture;
    };

    const Entry* Find(PropertyId id) const;
    bool Has(PropertyId id) const { return Find(id) != nullptr; }
    void Clear() { entries.clear(); }

    /// An absent parameter reads as zero.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return TruncateToInt(GetFloat(id)); }
    Color GetColor(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetColor(PropertyId id, Color color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
    void SetVector(PropertyId id, Vector4 value) { Slot(id).value = value; }
    void SetTexture(PropertyId id, Ref<Texture> texture) { Slot(id).texture = std::move(texture); }

private:
    Entry& Slot(PropertyId id);

    std::vector<Entry> entries;
};

/// The ways of drawing. Every one has "_MainTex", "_Color", "_Alpha", "_Emission" and "_OutlineColor", and
/// reads the keyword "_SILHOUETTE": with it, only the shape is drawn, flat in its tint (the figure's shade
/// stays), as a figure seen against the light.
enum class Shading {
    Sprite,
    Additive,
    /// Clear within "_Hole": x, y, radius and soft edge, in local units.
    Hole,
    /// Blurred over "_Radius" screen pixels.
    Blur,
    /// Softly lit, with an outline "_OutlineWidth" model units wide. The red, green and blue of "_ColorMask"
    /// say where "_SkinColor", "_HairColor" and "_Tears" apply. "_Angriness" reddens the skin and "_Smirk"
    /// makes it rosy. "_UOffset" and "_VOffset" shift the texture.
    Figure,
};

/// A way of drawing with its parameters. It always has those of its `Shading`.
class Material : public Asset, public PropertyBlock {
public:
    explicit Material(Shading shading = Shading::Sprite);

    /// What is used where no material is given.
    static const Ref<Material>& Default();

    Shading GetShading() const { return shading; }
    bool HasKeyword(const std::string& keyword) const { return keywords.contains(keyword); }
    void SetKeyword(const std::string& keyword, bool on);

protected:
    void ReadFrom(const Node& node, Reader& reader) override;
    void CopyFrom(const Asset& source, Copier& copier) override;

private:
    void SetShading(Shading value);

    Shading shading = Shading::Sprite;
    std::set<std::string> keywords;
};

/// The keywords that drawing reads.
struct Keywords {
    static inline const std::string silhouette = "_SILHOUETTE";
};

/// A material as one renderer sees it.
struct Look {
    const PropertyBlock& Source(PropertyId id) const { return block && block->Has(id) ? *block : material; }
    float Float(PropertyId id) const { return Source(id).GetFloat(id); }
    Color GetColor(PropertyId id) const { return Source(id).GetColor(id); }
    Ref<Texture> GetTexture(PropertyId id) const { return Source(id).GetTexture(id); }
    /// `color` times "_Color" and "_Alpha".
    Color Tint(Color color) const;
    bool Silhouette() const { return material.HasKeyword(Keywords::silhouette); }

    const Material& material;
    const PropertyBlock* block = nullptr;
};

/// The parameters that drawing reads.
struct Properties {
    static inline const PropertyId mainTex = "_MainTex", color = "_Color", alpha = "_Alpha",
                                   emission = "_Emission", outlineColor = "_OutlineColor", hole = "_Hole",
                                   radius = "_Radius", colorMask = "_ColorMask", skinColor = "_SkinColor",
                                   hairColor = "_HairColor", uOffset = "_UOffset", vOffset = "_VOffset",
                                   angriness = "_Angriness", tears = "_Tears", smirk = "_Smirk",
                                   outlineWidth = "_OutlineWidth";
};

}  // namespace engine
