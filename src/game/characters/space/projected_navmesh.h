#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/characters/space/polygon.h"

namespace engine {
class SpriteRenderer;
}

/// An outline drawn on the room's picture, laid on the navigation floor. With a `NavigationSurface` on its
/// object it is a flat sheet to walk on; without one it is a prism that is cut out of the floor.
class ProjectedNavmesh : public QXFComponent {
public:
    static void Describe(Type<ProjectedNavmesh>& type);
    /// Empty for an outline that cannot be cut up.
    static std::vector<Triangle> Triangulate(std::span<const Vector2> points);

    /// Writes the `NavigationGeometry` of its object, adding one if need be.
    void GenerateNavMesh();
    /// Whether a point of the plane is inside the outline.
    bool IsUnder(Vector2 point) const;
    void SanityCheck() override;

protected:
    void OnLoaded() override;
    void OnEnable() override;

private:
    void TraceFromPicture();
    std::vector<Triangle> IndexedTriangles() const;
    std::vector<Vector3> MeshVertices(bool flat) const;
    std::vector<int> MeshIndices(std::span<const Triangle> triangles, bool flat) const;

    std::vector<Vector2> vertices;  ///< In its own space.
    float height = 0.5f;            ///< The thickness of a prism.
    /// In place of `vertices`: the outline in the pixels of `picture`, from the top left.
    std::vector<Vector2> pixels;
    Ref<SpriteRenderer> picture;  ///< The nearest on or above its object, unless given.
};
