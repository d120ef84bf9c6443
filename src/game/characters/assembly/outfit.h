#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

/// Clothes, a pair of shoes or a hat.
class Outfit : public Asset {
public:
    static void Describe(Type<Outfit>& type);

    std::string outfitName;
    Ref<Mesh> outfitMesh;
    Ref<Material> outfitMaterial;
};

/// The clothes or shoes that a figure can choose from.
class OutfitsList : public Asset {
public:
    static void Describe(Type<OutfitsList>& type);

    const std::vector<Ref<Outfit>>& outfits() const { return _outfits; }

private:
    std::vector<Ref<Outfit>> _outfits;
};

/// How a hat sits on the head.
class TransformData : public Asset {
public:
    static void Describe(Type<TransformData>& type);

    Vector3 position() const { return _position; }
    Vector3 rotation() const { return _rotation; }
    int scale() const { return _scale; }

private:
    Vector3 _position;
    Vector3 _rotation;  ///< Degrees.
    int _scale = 1;
};

/// The hats that a figure can choose from.
class HatsList : public Asset {
public:
    class OutfitHat {
    public:
        static void Describe(Type<OutfitHat>& type);

        const Ref<Outfit>& outfit() const { return _outfit; }
        const Ref<TransformData>& transformData() const { return _transformData; }

    private:
        Ref<Outfit> _outfit;
        Ref<TransformData> _transformData;
    };

    static void Describe(Type<HatsList>& type);

    const std::vector<OutfitHat>& hats() const { return _hats; }

private:
    std::vector<OutfitHat> _hats;
};
