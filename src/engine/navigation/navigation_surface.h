#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/navigation/floor_builder.h"
#include "engine/scene/component.h"

namespace engine {

class FloorMesh;

/// Triangles in their object's own space, from which a `NavigationSurface` builds its floor.
class NavigationGeometry : public Component {
public:
    static void Describe(Type<NavigationGeometry>& type);

    std::vector<Vector3> vertices;
    /// Three for each triangle, in either winding.
    std::vector<int> indices;
    /// Otherwise it is an obstacle, cut out of the floor that it touches or stands just above.
    bool walkable = true;
};

/// Holds a floor for `Navigation`, for as long as it is enabled.
class NavigationSurface : public Component {
public:
    static void Describe(Type<NavigationSurface>& type);

    /// Rebuilds the floor, inside the call, from the active geometry of its scene. Geometry on or below a
    /// standalone surface belongs to that one alone.
    void Build();
    bool IsStandalone() const { return standalone; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// Those of the enabled surfaces, oldest first.
    static std::vector<const FloorMesh*> Floors();
    bool Takes(const NavigationGeometry& geometry) const;

    /// Needs no call of `Build`: it builds itself when first asked, and again after it has moved.
    bool standalone = false;
    float clearance = 0.15f;  ///< World units that paths keep from the rim and from obstacles.
    float cellSize = 0.05f;   ///< World units; the finest detail that the floor can have.
    std::shared_ptr<const FloorMesh> floor;
    std::optional<Matrix4> builtAt;
    /// What `floor` was built from, in world space: the same again gives the same floor.
    std::vector<FloorTriangle> builtFrom;
    Vector2 builtWith{};  ///< The cell size and the clearance.
};

}  // namespace engine
