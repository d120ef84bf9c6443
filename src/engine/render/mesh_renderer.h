#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh with figure shading. Meshes hide each other by depth; among sprites and canvases the whole
/// mesh has its transform's place in the ordering.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Ref<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(Ref<Mesh> value) { mesh = std::move(value); }

    bool SortsByDepth() const override { return true; }
    /// Of the mesh at rest.
    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

protected:
    /// Takes the mesh's own positions and normals to the world. The normals keep the matrix's scale.
    virtual void Pose(std::vector<Vector3>& positions, std::vector<Vector3>& normals);

private:
    Ref<Mesh> mesh;
    /// For each part of the mesh last drawn, what its texture reaches; see `UnitsPerTextureWidth`.
    std::vector<float> reaches;
    Ref<Mesh> reachesOf;
    size_t reachedIndices = 0;
};

/// A mesh that follows bones and blend shapes. It finds its bones by name, so meshes can be swapped.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    /// The bones are at or below this. Without one, below the nearest ancestor that has them all.
    void SetSkeleton(Ref<Transform> root);
    int BlendShapeCount() const;
    /// 0 to 100; 0 for a shape that was never set.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

protected:
    void Pose(std::vector<Vector3>& positions, std::vector<Vector3>& normals) override;
    void OnParentChanged() override { boundMesh = nullptr; }

private:
    void FindBones();

    Ref<Transform> skeleton;
    std::vector<float> blendShapeWeights;
    Ref<Mesh> boundMesh;
    std::vector<Ref<Transform>> bones;
};

}  // namespace engine
