#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

class CharacterBodyType;

/// An exchangeable part of a figure, with the ways in which it may be painted.
class CharacterAssemblage : public Asset {
public:
    struct TexturesSet {
        static void Describe(Type<TexturesSet>& type);

        Ref<Texture> texture;
        Ref<Texture> colorMask;
    };

    static void Describe(Type<CharacterAssemblage>& type);

    std::string assemblyName;
    std::vector<TexturesSet> textureSets;
};

/// A haircut.
class CharacterAssemblage_SkinnedMesh : public CharacterAssemblage {
public:
    static void Describe(Type<CharacterAssemblage_SkinnedMesh>& type);

    Ref<Mesh> mesh;
};

/// A body with its clothes.
class CharacterAssemblage_Body : public CharacterAssemblage_SkinnedMesh {
public:
    static void Describe(Type<CharacterAssemblage_Body>& type);

    Ref<CharacterBodyType> bodyType;
};

/// A head with its eyes.
class CharacterAssemblage_HeadGroup : public CharacterAssemblage {
public:
    static void Describe(Type<CharacterAssemblage_HeadGroup>& type);

    Ref<SceneObject> headGroup;
};

/// A named colour.
class Tint : public Asset {
public:
    static void Describe(Type<Tint>& type);

    Color color = Color::White();
};

struct HairAndSkinColor {
    static void Describe(Type<HairAndSkinColor>& type);

    Ref<Tint> hair;
    Ref<Tint> skin;
};

/// Pairs of hair and skin colours that go together.
class CharacterColorsSet : public Asset {
public:
    static void Describe(Type<CharacterColorsSet>& type);

    std::vector<HairAndSkinColor> colors;
};
