/*
 * Derives a mesh's normals and bounds from its positions and triangles, finds blend shapes by name
 * and checks that its lists fit together.
 */
#include "engine/render/mesh.h"

#include "engine/data/describe.h"

namespace engine {

REGISTER_TYPE(Mesh);

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), Vector3());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 corner = positions.at(indices[i]);
        // Left unnormalised, so that larger triangles weigh more: legs of 2 and 3 at a right angle
        // add a length of 6.
        const Vector3 face =
            Cross(positions.at(indices[i + 1]) - corner, positions.at(indices[i + 2]) - corner);
        for (size_t k = i; k < i + 3; ++k) {
            normals[indices[k]] += face;
        }
    }
    for (Vector3& normal : normals) {
        // A vertex in no triangle keeps a zero normal, as dividing would give NaN.
        normal = normal == Vector3() ? normal : normal / Length(normal);
    }
}

void MeshData::RecalculateBounds() {
    // Starts at a real position, since an empty box would draw in the origin.
    bounds = positions.empty() ? Bounds() : Bounds{positions[0], positions[0]};
    for (Vector3 position : positions) {
        bounds.Encapsulate(position);
    }
}

int MeshData::BlendShapeIndex(std::string_view name) const {
    const auto found = std::ranges::find(blendShapes, name, &BlendShape::name);
    return found != blendShapes.end() ? static_cast<int>(found - blendShapes.begin()) : -1;
}

bool MeshData::IsSound() const {
    // An empty list means that the mesh lacks it.
    auto fits = [&](const auto& list) { return list.empty() || list.size() == positions.size(); };
    return fits(normals) && fits(uvs) && fits(colors) && fits(influences) && indices.size() % 3 == 0 &&
           (indices.empty() || std::ranges::max(indices) < positions.size()) &&
           std::ranges::is_sorted(partStarts) && (partStarts.empty() || partStarts.back() <= indices.size());
}

}  // namespace engine
