// Reads the meshes of binary glTF files. Their z points at the viewer and their v downwards; ours do not.

#include <tiny_gltf.h>

#include <fstream>

#include "engine/core/workers.h"
#include "engine/data/content_files.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Turns the first or a named mesh of a `.glb` file into a `MeshData` and hands it to the asset
// system as a `Mesh`. `ReadMesh` does the work: it parses the bytes, appends each primitive as a
// part, adds the bones of a skin, and then checks and completes the result. `ImportMesh` calls it
// directly, or takes a result that `ReadModelsAhead` had the workers prepare. The two share the
// map behind `ReadingAhead`, which has no lock. Damaged or unsupported input throws, while a
// missing part gives an empty result.
constexpr Vector3 kMirror{1, 1, -1};

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw std::runtime_error(problem);
    }
}

template <class T>
double ReadScalar(const unsigned char* at, bool normalized) {
    // Copied rather than read through a cast pointer, as the bytes need not be aligned for a `T`.
    T value;
    std::memcpy(&value, at, sizeof value);
    // A normalized integer stands for a fraction of its type's greatest value: the byte 51 gives
    // 51 / 255 = 0.2.
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

double ReadComponent(const unsigned char* at, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadScalar<float>(at, false);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadScalar<uint8_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadScalar<uint16_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadScalar<uint32_t>(at, false);
        default:
            throw std::runtime_error("an unsupported kind of number");
    }
}

/// Each element's components, four to a vector; those that it lacks are 1.
std::vector<Vector4> ReadAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = model.accessors.at(index);
    Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = model.buffers.at(view.buffer).data;
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(view);
    // Bounding both offsets and the count by the buffer's size, before they are added or
    // multiplied, keeps absurd values out of the sum below.
    Require(stride > 0 && std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= bytes.size(),
            "a damaged accessor");
    std::vector<Vector4> values;
    // No more than the buffer can hold, whatever a damaged file claims.
    values.reserve(std::min<size_t>(accessor.count, bytes.size() / stride + 1) * ((components + 3) / 4));
    for (size_t element = 0; element < accessor.count; ++element) {
        // A matrix of 16 components fills four vectors, so its component 5 becomes the second
        // vector's y. A colour of three components keeps the 1 that its vector began with as
        // alpha.
        for (int i = 0; i < components; ++i) {
            const size_t at = view.byteOffset + accessor.byteOffset + element * stride + size_t(i) * width;
            Require(at + width <= bytes.size(), "an accessor reaches past its buffer");
            (i % 4 == 0 ? values.emplace_back(1) : values.back())[i % 4] =
                static_cast<float>(ReadComponent(&bytes[at], accessor));
        }
    }
    return values;
}

// Appends one primitive to the mesh as a further part. Each list must end up empty or as long as
// `positions`, so primitives that differ in their attributes fail the check in `ReadMesh`.
void AddPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, MeshData& mesh) {
    auto read = [&](const std::map<std::string, int>& attributes, const char* name) {
        return attributes.contains(name) ? ReadAccessor(model, attributes.at(name)) : std::vector<Vector4>();
    };
    // Taken before any position is added, since the file numbers each primitive's vertices from 0.
    // After a first primitive of 100 vertices, index 3 of the second becomes 103.
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.indices >= 0,
            "only indexed triangles are supported");
    for (Vector4 value : read(primitive.attributes, "POSITION")) {
        mesh.positions.push_back(Vector3(value) * kMirror);
    }
    for (Vector4 value : read(primitive.attributes, "NORMAL")) {
        mesh.normals.push_back(Vector3(value) * kMirror);
    }
    for (Vector4 value : read(primitive.attributes, "TEXCOORD_0")) {
        mesh.uvs.emplace_back(value.x, 1 - value.y);
    }
    for (Vector4 value : read(primitive.attributes, "COLOR_0")) {
        mesh.colors.push_back(Color32::From({value.r, value.g, value.b, value.a}));
    }
    const std::vector<Vector4> weights = read(primitive.attributes, "WEIGHTS_0");
    const std::vector<Vector4> joints = read(primitive.attributes, "JOINTS_0");
    for (size_t i = 0; i < joints.size(); ++i) {
        // `at` throws if there are fewer weights than joints.
        Mesh::Influence& influence = mesh.influences.emplace_back(Mesh::Influence{.weights = weights.at(i)});
        for (int k = 0; k < 4; ++k) {
            influence.bones[k] = static_cast<uint8_t>(TruncateToInt(joints[i][k]));
        }
    }
    // The first part's start is implied. Primitives of 300, 60 and 90 indices leave 300 and 360 in
    // `partStarts`.
    if (!mesh.indices.empty()) {
        mesh.partStarts.push_back(mesh.indices.size());
    }
    const std::vector<Vector4> indices = ReadAccessor(model, primitive.indices);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // glTF winds its triangles anticlockwise as seen from outside, and `MeshData` clockwise,
        // so corners 0, 1, 2 are stored as 0, 2, 1.
        for (size_t corner : {i, i + 2, i + 1}) {
            mesh.indices.push_back(base + TruncateToInt(indices[corner].x));
        }
    }
    // Primitives share blend shapes by their place in the list. Taking the larger count keeps
    // shapes that an earlier primitive added when this one has fewer.
    mesh.blendShapes.resize(std::max(mesh.blendShapes.size(), primitive.targets.size()));
    for (size_t shape = 0; shape < primitive.targets.size(); ++shape) {
        uint32_t vertex = base;
        for (Vector4 offset : read(primitive.targets[shape], "POSITION")) {
            // Only vertices that move are stored, but `vertex` advances past the others too, to
            // stay in step with the positions.
            if (Vector3(offset) != Vector3()) {
                mesh.blendShapes[shape].offsets.push_back({vertex, Vector3(offset) * kMirror});
            }
            ++vertex;
        }
    }
}

// Bones keep the order of the skin's joints, because `Influence::bones` holds places in that list.
void AddBones(const tinygltf::Model& model, const tinygltf::Skin& skin, MeshData& mesh) {
    const std::vector<Vector4> columns = ReadAccessor(model, skin.inverseBindMatrices);
    const Matrix4 mirror = Compose({}, {}, kMirror);
    for (size_t i = 0; i < skin.joints.size(); ++i) {
        // Each joint has four columns in a row: joint 2 takes columns 8 to 11.
        const Matrix4 inverseBind(columns.at(4 * i), columns.at(4 * i + 1), columns.at(4 * i + 2),
                                  columns.at(4 * i + 3));
        // The right-hand mirror takes a point of ours back to the file's space, and the left-hand
        // one returns the outcome to ours. A translation of (1, 2, 3) thus becomes (1, 2, -3). The
        // name is what `SkinnedMeshRenderer` finds the bone by.
        mesh.bones.push_back({model.nodes.at(skin.joints[i]).name, mirror * inverseBind * mirror});
    }
}

tinygltf::Model ReadModel(const std::string& bytes) {
    tinygltf::TinyGLTF loader;
    // A model is one file, and names no others.
    loader.SetFsCallbacks({});
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("not a glTF model: " + error.substr(0, error.find('\n')));
    }
    return model;
}

/// With no part, the file's first mesh. Empty if there is no such part.
std::optional<MeshData> ReadMesh(const std::string& bytes, const std::string& part) {
    const tinygltf::Model model = ReadModel(bytes);
    const auto source =
        part.empty() ? model.meshes.begin() : std::ranges::find(model.meshes, part, &tinygltf::Mesh::name);
    if (source == model.meshes.end()) {
        return std::nullopt;
    }
    MeshData mesh;
    for (const tinygltf::Primitive& primitive : source->primitives) {
        AddPrimitive(model, primitive, mesh);
    }
    // A skin belongs to a node and not to the mesh, so it is taken from the first node that shows
    // this mesh.
    const auto node = std::ranges::find(model.nodes, source - model.meshes.begin(), &tinygltf::Node::mesh);
    if (node != model.nodes.end() && node->skin >= 0) {
        AddBones(model, model.skins.at(node->skin), mesh);
    }
    if (source->extras.Has("targetNames")) {
        const tinygltf::Value& names = source->extras.Get("targetNames");
        for (size_t i = 0; i < std::min(names.ArrayLen(), mesh.blendShapes.size()); ++i) {
            mesh.blendShapes[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
        }
    }
    // Comes before normals and bounds are worked out from the lists.
    Require(mesh.IsSound(), "the mesh's lists do not agree");
    if (mesh.normals.empty()) {
        mesh.RecalculateNormals();
    }
    mesh.RecalculateBounds();
    return mesh;
}

/// Where content found a file, and the file's state then.
struct FileState {
    auto operator<=>(const FileState&) const = default;

    std::filesystem::path located;
    std::filesystem::file_time_type written;
    uintmax_t size = 0;
};

std::optional<FileState> StateOf(const std::string& file) {
    const std::optional<std::filesystem::path> located = ContentFiles::Locate(file);
    std::error_code error;
    FileState state{located.value_or(""), {}, 0};
    state.written = std::filesystem::last_write_time(state.located, error);
    // Asked only if the time was found, since a successful call would clear the earlier error.
    state.size = error ? 0 : std::filesystem::file_size(state.located, error);
    return located && !error ? std::optional(state) : std::nullopt;
}

/// The first meshes being read on the workers, by the file that each comes from.
struct ReadAhead {
    // Recorded before the reading begins, so that a later change to the file shows as a
    // difference.
    FileState file;
    std::future<std::optional<MeshData>> mesh;
};

std::map<std::string, ReadAhead, std::less<>>& ReadingAhead() {
    // Never deleted, so that no future is destroyed along with the statics at exit.
    static auto* reading = new std::map<std::string, ReadAhead, std::less<>>;
    return *reading;
}

/// What was read ahead of `file`, if content still finds the same file there, unchanged.
std::optional<std::future<std::optional<MeshData>>> TakeReadAhead(const std::string& file) {
    const auto found = ReadingAhead().find(file);
    if (found == ReadingAhead().end()) {
        return std::nullopt;
    }
    ReadAhead ahead = std::move(found->second);
    // Removed whether or not it proves usable, so an entry serves one import at most and the next
    // reads the file anew.
    ReadingAhead().erase(found);
    // An empty state, as of a file that has gone, differs from any recorded one.
    if (StateOf(file) != ahead.file) {
        return std::nullopt;
    }
    return std::move(ahead.mesh);
}

Ref<Asset> ImportMesh(const ImportRequest& request) {
    std::optional<std::future<std::optional<MeshData>>> ahead;
    // Only first meshes are read ahead, so a request for a named part leaves the entry for a later
    // one.
    if (request.part.empty()) {
        ahead = TakeReadAhead(request.file);
    }
    // `get` waits for a job that is not done and rethrows what the future holds. A file that
    // content cannot read counts as empty bytes, which `ReadModel` rejects.
    std::optional<MeshData> read =
        ahead ? ahead->get() : ReadMesh(ContentFiles::Read(request.file).value_or(""), request.part);
    if (!read) {
        return {};
    }
    const Ref<Mesh> mesh = Assets::Create<Mesh>();
    // Assigns the `MeshData` base alone, leaving the `Asset` side as `Create` made it.
    static_cast<MeshData&>(*mesh) = std::move(*read);
    return mesh;
}

// Exists for its initializer, which registers the importer during static initialization.
const bool added = Assets::AddImporter(".glb", ImportMesh);

}  // namespace

void Mesh::ReadModelsAhead() {
    ReadingAhead().clear();
    for (const std::string& file : ContentFiles::List("", ".glb")) {
        if (const std::optional<FileState> state = StateOf(file)) {
            // The job gets its own copy of the path, as `state` ends with this pass of the loop.
            // It opens the very file whose state was recorded, without locating it again, and does
            // not touch the map.
            ReadingAhead()[file] = {*state, Workers::RunWhenIdle([path = state->located] {
                                        std::ifstream stream(path, std::ios::binary);
                                        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
                                        return ReadMesh(bytes, "");
                                    })};
        }
    }
}

}  // namespace engine
