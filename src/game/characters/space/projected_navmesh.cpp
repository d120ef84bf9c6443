/*
 * Turns an outline drawn over the picture into geometry for the navigation surface. Pixel corners,
 * if given, become local `vertices` on loading. `GenerateNavMesh` then cuts the outline into
 * triangles, projects its corners onto the floor and joins them by index. With a
 * `NavigationSurface` of its own the outline becomes a flat walkable floor, otherwise a block that
 * cannot be walked on. `IsUnder` needs none of this and tests the outline itself.
 */
#include "game/characters/space/projected_navmesh.h"

#include "engine/data/describe.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/space/plane_proj.h"

void ProjectedNavmesh::Describe(Type<ProjectedNavmesh>& type) {
    type.Field("vertices", &ProjectedNavmesh::vertices);
    type.Field("height", &ProjectedNavmesh::height);
    type.Field("pixels", &ProjectedNavmesh::pixels);
    type.Field("picture", &ProjectedNavmesh::picture);
}
REGISTER_TYPE(ProjectedNavmesh);

void ProjectedNavmesh::OnLoaded() {
    if (!pixels.empty()) {
        TraceFromPicture();
    }
}

void ProjectedNavmesh::TraceFromPicture() {
    // An assigned picture goes before one found among the parents.
    const Ref<SpriteRenderer> traced = picture ? picture : FindInParents<SpriteRenderer>();
    if (!traced || !traced->GetSprite()) {
        LogError(DebugPath() + ": an outline in pixels needs a picture");
        return;
    }
    const Sprite& sprite = *traced->GetSprite();
    const Vector2 topLeft(sprite.LocalRect().x, sprite.LocalRect().Max().y);
    vertices.clear();
    for (const Vector2& pixel : pixels) {
        // Pixels count down from the top left corner, while y runs up. At 100 pixels per unit,
        // pixel (50, 100) lies 0.5 to the right and 1 down.
        const Vector2 point = topLeft + Vector2(pixel.x, -pixel.y) / sprite.PixelsPerUnit();
        // Goes through world space, because the picture and this object can have different
        // transforms.
        vertices.emplace_back(GetTransform()->ToLocal(traced->GetTransform()->ToWorld({point, 0})));
    }
    // The sprite of a copy may have been swapped for one of another size.
    pixels.clear();
}

// The walkways of a cinematic come and go without a ground that would generate them.
void ProjectedNavmesh::OnEnable() {
    const auto surfaces = FindAllInParents<NavigationSurface>();
    if (std::ranges::any_of(surfaces, [](const auto& surface) { return surface->IsStandalone(); })) {
        GenerateNavMesh();
    }
}

// Drops the triangles: the call is made for the errors that it logs about a bad outline.
void ProjectedNavmesh::SanityCheck() {
    IndexedTriangles();
}

// An outline of n corners gives n - 2 triangles: five corners lose two ears, and the last three
// corners are the third triangle. If no ear is left before that, the triangles found so far are
// dropped and the result is empty.
std::vector<Triangle> ProjectedNavmesh::Triangulate(std::span<const Vector2> points) {
    if (points.size() < 3) {
        return {};
    }
    // Works on a copy, since orienting and cutting change the points, and the indices must refer
    // to the order of `vertices`.
    Polygon polygon({points.begin(), points.end()});
    polygon.OrientPolygonClockwise();
    std::vector<Triangle> triangles;
    while (polygon.Points.size() > 3) {
        if (!polygon.RemoveEar(triangles)) {
            return {};
        }
    }
    triangles.emplace_back(polygon.Points[0], polygon.Points[1], polygon.Points[2]);
    return triangles;
}

std::vector<Triangle> ProjectedNavmesh::IndexedTriangles() const {
    std::vector<Triangle> triangles = Triangulate(vertices);
    if (triangles.empty()) {
        LogError(DebugPath() + ": the outline needs three or more corners, and edges that do not cross");
    }
    for (Triangle& triangle : triangles) {
        if (!triangle.SetIndices(vertices)) {
            LogError("Not all points were found");
        }
    }
    return triangles;
}

void ProjectedNavmesh::GenerateNavMesh() {
    Ref<NavigationGeometry> mesh = Find<NavigationGeometry>();
    if (!mesh) {
        mesh = Owner()->Add<NavigationGeometry>();
    }
    const bool flat = Find<NavigationSurface>() != nullptr;
    const std::vector<Triangle> triangles = IndexedTriangles();
    mesh->walkable = flat;
    mesh->vertices = MeshVertices(flat);
    // Without triangles the indices stay empty. `MeshIndices` would otherwise still add the sides
    // of a block.
    mesh->indices = triangles.empty() ? std::vector<int>() : MeshIndices(triangles, flat);
}

std::vector<Vector3> ProjectedNavmesh::MeshVertices(bool flat) const {
    const size_t count = vertices.size();
    // A block has its top corners first and the bottom ones after them, so corner i has its lower
    // twin at count + i.
    std::vector<Vector3> corners(flat ? count : 2 * count);
    const Ref<PlaneProj> planeProj = PlaneProj::Instance();
    if (!planeProj) {
        // Still the full number of corners, so that the indices made for them stay in range.
        return corners;
    }
    const Transform& frame = *GetTransform();
    for (size_t i = 0; i < count; ++i) {
        const Vector3 onFloor = planeProj->ScreenToNavmesh(frame.ToWorld({vertices[i], 0}));
        // The block is centred on the floor: a height of 2 reaches from 1 above it to 1 below.
        const Vector3 top = flat ? onFloor : onFloor + kUp * (height / 2);
        corners[i] = frame.ToLocal(top);
        if (!flat) {
            corners[count + i] = frame.ToLocal(top - kUp * height);
        }
    }
    return corners;
}

std::vector<int> ProjectedNavmesh::MeshIndices(std::span<const Triangle> triangles, bool flat) const {
    const int count = static_cast<int>(vertices.size());
    std::vector<int> indices;
    for (const Triangle& triangle : triangles) {
        // The top swaps B and C while the bottom below keeps their order, so the two faces look in
        // opposite directions.
        indices.insert(indices.end(), {triangle.A, triangle.C, triangle.B});
        if (!flat) {
            indices.insert(indices.end(), {count + triangle.A, count + triangle.B, count + triangle.C});
        }
    }
    for (int corner = 0; !flat && corner < count; ++corner) {
        const int next = (corner + 1) % count;
        // Two triangles for each side. With four corners, the side from corner 3 back to 0 is (3,
        // 0, 4) and (3, 4, 7).
        indices.insert(indices.end(), {corner, next, count + next, corner, count + next, count + corner});
    }
    return indices;
}

// Counts the edges that a ray to the right of the point crosses: an odd number means inside,
// whichever way the corners run. In a square from (0, 0) to (2, 2), the point (1, 1) crosses only
// the right edge.
bool ProjectedNavmesh::IsUnder(Vector2 point) const {
    const Vector2 local = GetTransform()->ToLocal({point, 0});
    bool inside = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 from = vertices[i];
        const Vector2 to = i == 0 ? vertices.back() : vertices[i - 1];
        // Counts a corner shared by two edges on one side only, so a ray through it is not counted
        // twice. Level edges never straddle, which keeps the division below from dividing by zero.
        const bool straddles = (from.y < local.y) != (to.y < local.y);
        if (straddles && local.x <= from.x + (local.y - from.y) * (to.x - from.x) / (to.y - from.y)) {
            inside = !inside;
        }
    }
    return inside;
}
