#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

/// Towards the light, as the camera sees it.
constexpr Vector3 kLight{-0.42f, 0.57f, -0.71f};
constexpr Color kAngrySkin{1, 0.5f, 0.45f, 1};
constexpr Color kSmirkingSkin{1, 0.85f, 0.88f, 1};
/// A part whose texture does not vary is taken to wrap it round this many times its longest side.
constexpr float kTextureReach = 2;
/// Texels drawn on each pixel that a part covers: a little over one keeps the picture crisp, and no more
/// than `Texture`'s filtering allows keeps it smooth.
constexpr float kTexelsPerPixel = 1.4f;
/// Texture edges shorter than half a texel of a small texture do not tell how far the picture is stretched.
constexpr float kShortestUvEdge = 1.f / 256;
/// The share of a part's edges whose texture is stretched less than the reach that it is given.
constexpr float kReachedShare = 0.75f;
/// Nor is a part given more than this many times the reach of a wrapped texture, whatever its edges say.
constexpr float kMostReach = 4;

constexpr int kMostBlendShapes = 256;

/// A mesh in the world, ready to draw.
struct Posed {
    const Mesh& mesh;
    const std::vector<Vector3>& positions;
    const std::vector<Vector3>& normals;
    const Matrix4& world;
};

/// How long the part is in its own units for each texture width, read off its triangles' edges, so that a
/// part that shows a small corner of its texture, as an eye shows one cell of its atlas, or that stretches it
/// one way more than the other, gets the pixels that it needs.
float UnitsPerTextureWidth(const Mesh& mesh, std::span<const uint32_t> indices) {
    const Vector3 size = mesh.bounds.Size();
    const float wrapped = std::max({size.x, size.y, size.z}) * kTextureReach;
    if (mesh.uvs.size() != mesh.positions.size()) {
        return wrapped;
    }
    std::vector<float> stretches;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint32_t from = indices[first + corner];
            const uint32_t to = indices[first + (corner + 1) % 3];
            if (from >= mesh.uvs.size() || to >= mesh.uvs.size()) {
                continue;
            }
            if (const float uv = Distance(mesh.uvs[from], mesh.uvs[to]); uv > kShortestUvEdge) {
                stretches.push_back(Distance(mesh.positions[from], mesh.positions[to]) / uv);
            }
        }
    }
    if (stretches.empty()) {
        return wrapped;
    }
    const auto reached =
        stretches.begin() + static_cast<std::ptrdiff_t>(kReachedShare * (stretches.size() - 1));
    std::ranges::nth_element(stretches, reached);
    return std::min(*reached, wrapped * kMostReach);
}

TextureRegion RegionOf(const Ref<Texture>& texture, float screenPixels) {
    return texture ? texture->Region(screenPixels / texture->Size().y) : AtlasSlot::White();
}

Color SkinOf(const Look& look) {
    return look.GetColor(Properties::skinColor) *
           Lerp(Color::White(), kAngrySkin, look.Float(Properties::angriness)) *
           Lerp(Color::White(), kSmirkingSkin, look.Float(Properties::smirk));
}

void DrawPart(Painter& painter, const Posed& posed, std::span<const uint32_t> indices, const Look& look,
              float reach) {
    using P = Properties;
    const Mesh& mesh = posed.mesh;
    const float screenPixels = painter.PixelsPerUnit(posed.world) * reach * kTexelsPerPixel;
    const TextureRegion picture = RegionOf(look.GetTexture(P::mainTex), screenPixels);
    const Ref<Texture> maskTexture = look.GetTexture(P::colorMask);
    const TextureRegion mask = RegionOf(maskTexture, screenPixels);
    const Brush brush{picture.texture, Program::Figure, mask.texture};
    const bool mirrored = glm::determinant(glm::mat3(posed.world)) < 0;
    const Color tint = look.Tint(Color::White());

    if (const float width = look.Float(P::outlineWidth); width > 0) {
        const Color32 ink = Premultiplied(look.GetColor(P::outlineColor).WithAlpha(tint.a));
        static std::vector<Vector3> swollen;
        swollen.resize(posed.positions.size());
        for (size_t i = 0; i < swollen.size(); ++i) {
            swollen[i] = posed.positions[i] + posed.normals[i] * width;
        }
        const std::span<Vertex> hull = painter.AddSolid(brush, swollen, indices, !mirrored);
        for (size_t i = 0; i < hull.size(); ++i) {
            hull[i] = {swollen[i], {}, ink, {}, {0, 0, 0, 255}, {0, 0, 1, 0}};
        }
    }

    const Color32 skin = Color32::From(maskTexture ? SkinOf(look).WithAlpha(look.Float(P::tears))
                                                   : Color::White().WithAlpha(0));
    // A silhouette is drawn as the outline is: white under the tint, with no picture or mask.
    const bool silhouette = look.Silhouette();
    const Color32 hair = Color32::From(
        (maskTexture ? look.GetColor(P::hairColor) : Color::White()).WithAlpha(silhouette ? 1.f : 0.f));
    const Color32 plain = Premultiplied(tint);
    const Vector2 shift(look.Float(P::uOffset), look.Float(P::vOffset));
    const float emission = look.Float(P::emission);
    // A flattened figure's normals have lost their depth, so the light goes by their other two components.
    const Ref<Transform>& eye = painter.GetCamera()->GetTransform();
    const float scale = std::max(Length(Vector3(posed.world[1])), 1e-6f);
    const Vector3 right = eye->Right() / scale;
    const Vector3 up = eye->Up() / scale;
    const std::span<Vertex> vertices = painter.AddSolid(brush, posed.positions, indices, mirrored);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 across(Dot(posed.normals[i], right), Dot(posed.normals[i], up));
        const float light =
            Dot(Vector3(across, -std::sqrt(std::max(0.f, 1 - SquaredLength(across)))), kLight);
        const Vector2 uv = glm::clamp((mesh.uvs.empty() ? Vector2() : mesh.uvs[i]) + shift, 0.f, 1.f);
        const Color32 color = mesh.colors.empty() ? plain : Premultiplied(tint * mesh.colors[i].ToColor());
        vertices[i] = {
            posed.positions[i], picture.Map(uv), color, skin, hair, {mask.Map(uv), light, emission}};
    }
}

Ref<Transform> FindBelow(const Ref<Transform>& root, const std::string& name) {
    for (const Ref<Transform>& child : root->Children()) {
        if (Ref<Transform> found = child->Name() == name ? child : FindBelow(child, name)) {
            return found;
        }
    }
    return {};
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh);
}
REGISTER_TYPE(MeshRenderer);

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds()).Transformed(GetTransform()->WorldMatrix());
}

void MeshRenderer::Draw(Painter& painter) {
    if (!mesh || !mesh->IsSound()) {
        return;
    }
    static std::vector<Vector3> positions;
    static std::vector<Vector3> normals;
    positions = mesh->positions;
    normals = mesh->normals;
    normals.resize(positions.size());
    Pose(positions, normals);
    const Posed posed{*mesh, positions, normals, GetTransform()->WorldMatrix()};
    const bool measured = reachesOf == mesh && reachedIndices == mesh->indices.size();
    if (!measured) {
        reaches.clear();
    }
    for (size_t part = 0, start = 0; part <= mesh->partStarts.size(); ++part) {
        const size_t end = part < mesh->partStarts.size() ? mesh->partStarts[part] : mesh->indices.size();
        const std::span<const uint32_t> indices = std::span(mesh->indices).subspan(start, end - start);
        if (!measured) {
            reaches.push_back(UnitsPerTextureWidth(*mesh, indices));
        }
        DrawPart(painter, posed, indices, LookOf(part), reaches[part]);
        start = end;
    }
    reachesOf = mesh;
    reachedIndices = mesh->indices.size();
}

void MeshRenderer::Pose(std::vector<Vector3>& positions, std::vector<Vector3>& normals) {
    const Matrix4& world = GetTransform()->WorldMatrix();
    for (size_t i = 0; i < positions.size(); ++i) {
        positions[i] = MultiplyPoint(world, positions[i]);
        normals[i] = MultiplyVector(world, normals[i]);
    }
}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Field("skeleton", &SkinnedMeshRenderer::skeleton);
    type.Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
}
REGISTER_TYPE(SkinnedMeshRenderer);

void SkinnedMeshRenderer::SetSkeleton(Ref<Transform> root) {
    skeleton = std::move(root);
    boundMesh = nullptr;
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return GetMesh() ? static_cast<int>(GetMesh()->blendShapes.size()) : 0;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= kMostBlendShapes) {
        throw std::out_of_range(Format("there is no blend shape {}", index));
    }
    if (index >= std::ssize(blendShapeWeights)) {
        blendShapeWeights.resize(index + 1);
    }
    blendShapeWeights[index] = weight;
}

void SkinnedMeshRenderer::FindBones() {
    boundMesh = GetMesh();
    for (Ref<Transform> root = skeleton ? skeleton : GetTransform(); root;
         root = skeleton ? nullptr : root->Parent()) {
        bones.clear();
        for (const Mesh::Bone& bone : boundMesh->bones) {
            bones.push_back(root->Name() == bone.name ? root : FindBelow(root, bone.name));
        }
        if (std::ranges::count(bones, nullptr) == 0) {
            return;
        }
    }
    LogError(Format("'{}' lacks bones of the mesh {}", DebugPath(), boundMesh->DebugPath()));
}

void SkinnedMeshRenderer::Pose(std::vector<Vector3>& positions, std::vector<Vector3>& normals) {
    const Mesh& shown = *GetMesh();
    for (int shape = 0; shape < BlendShapeCount(); ++shape) {
        if (const float weight = BlendShapeWeight(shape) / 100; weight != 0) {
            for (const Mesh::BlendShape::Offset& offset : shown.blendShapes[shape].offsets) {
                positions.at(offset.vertex) += offset.position * weight;
            }
        }
    }
    if (shown.influences.empty() || shown.bones.empty()) {
        MeshRenderer::Pose(positions, normals);
        return;
    }
    if (boundMesh != GetMesh()) {
        FindBones();
    }
    static std::vector<Matrix4> matrices;
    matrices.clear();
    for (size_t i = 0; i < bones.size(); ++i) {
        matrices.push_back(bones[i] ? bones[i]->WorldMatrix() * shown.bones.at(i).inverseBind
                                    : GetTransform()->WorldMatrix());
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        const Mesh::Influence& influence = shown.influences[i];
        Vector3 position;
        Vector3 normal;
        for (int k = 0; k < 4; ++k) {
            if (influence.weights[k] != 0) {
                const Matrix4& matrix = matrices.at(influence.bones[k]);
                position += MultiplyPoint(matrix, positions[i]) * influence.weights[k];
                normal += MultiplyVector(matrix, normals[i]) * influence.weights[k];
            }
        }
        positions[i] = position;
        normals[i] = normal;
    }
}

}  // namespace engine
