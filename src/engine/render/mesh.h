#pragma once

#include <array>

#include "engine/data/asset.h"
#include "engine/render/bitmap.h"

namespace engine {

/// Triangles, clockwise as seen from outside. The lists other than `positions` and `indices` are empty or
/// have an entry for each position.
struct MeshData {
    struct Influence {
        std::array<uint8_t, 4> bones{};
        Vector4 weights;
    };

    struct Bone {
        std::string name;
        Matrix4 inverseBind;
    };

    struct BlendShape {
        struct Offset {
            uint32_t vertex;
            Vector3 position;
        };

        std::string name;
        std::vector<Offset> offsets;
    };

    /// Both are to be called after a change at run time.
    void RecalculateNormals();
    void RecalculateBounds();
    /// -1 if there is none of that name.
    int BlendShapeIndex(std::string_view name) const;
    /// Whether the lists agree with each other. A mesh is drawn only if they do.
    bool IsSound() const;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color32> colors;
    std::vector<uint32_t> indices;
    /// Where in `indices` each part after the first begins. A part has its own material.
    std::vector<size_t> partStarts;
    std::vector<Influence> influences;
    std::vector<Bone> bones;
    std::vector<BlendShape> blendShapes;
    Bounds bounds;
};

/// A mesh in content, "figures/head.glb:Eye", or one made at run time.
class Mesh : public Asset, public MeshData {
public:
    /// Begins to read the first mesh of each model in content on the workers, so that the figures of the
    /// first level need not wait for all of it.
    static void ReadModelsAhead();
};

}  // namespace engine
