/*
 * Turns a `Model` into a binary glTF file with one mesh, and a skin and blend shapes where the
 * model has them. `WriteGltf` sets up the buffer, the scene and node 0 first, since the other
 * functions append to these or refer to them by number. Numbers reach the buffer through `Store`,
 * and vectors through `StoreVectors`, which mirrors them. Points keep their order throughout, so
 * that indices, attributes and blend shapes agree.
 */
#include <tiny_gltf.h>

#include "model.h"

namespace {

/// glTF's z points at the viewer.
constexpr Vector3 kMirror{1, 1, -1};

/// Stores `values` in the file's one buffer, and gives the number of their accessor.
template <class T>
int Store(tinygltf::Model& file, const std::vector<T>& values, int type,
          int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<unsigned char>& data = file.buffers[0].data;
    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    // Taken before the buffer grows. There is no padding: glTF wants data aligned to its
    // components, and the element types stored here take multiples of 4 bytes. A type that does
    // not would put the next view out of line.
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    data.resize(data.size() + view.byteLength);
    std::memcpy(&data[view.byteOffset], values.data(), view.byteLength);

    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType = componentType;
    return static_cast<int>(file.accessors.size()) - 1;
}

int StoreVectors(tinygltf::Model& file, std::vector<Vector3> vectors) {
    // Starts from the first vector, not from zero, so the bounds do not take in the origin by
    // mistake; `vectors` must not be empty. glTF requires these bounds for positions.
    Bounds bounds{vectors[0] * kMirror, vectors[0] * kMirror};
    for (Vector3& vector : vectors) {
        vector *= kMirror;
        bounds.Encapsulate(vector);
    }
    const int accessor = Store(file, vectors, TINYGLTF_TYPE_VEC3);
    file.accessors[accessor].minValues = {bounds.min.x, bounds.min.y, bounds.min.z};
    file.accessors[accessor].maxValues = {bounds.max.x, bounds.max.y, bounds.max.z};
    return accessor;
}

template <class F>
auto Each(const Model& model, F valueOf) {
    // `valueOf` may be a lambda or a pointer to a member. The latter yields a reference, which
    // `decay` strips, as a vector cannot hold references.
    std::vector<std::decay_t<std::invoke_result_t<F, const Point&>>> values;
    std::ranges::transform(model.points, std::back_inserter(values), valueOf);
    return values;
}

void AddSkin(tinygltf::Model& file, const Model& model, tinygltf::Primitive& primitive) {
    // A bone's value serves as its index in `skin.joints`, so `kJoints` has to list the joints in
    // the order of `Bone`.
    auto bones = [](const Point& point) {
        return std::array{static_cast<uint8_t>(point.bone), static_cast<uint8_t>(point.secondBone), uint8_t(),
                          uint8_t()};
    };
    auto weights = [](const Point& point) {
        return Vector4(1 - point.secondWeight, point.secondWeight, 0, 0);
    };
    primitive.attributes["JOINTS_0"] =
        Store(file, Each(model, bones), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    primitive.attributes["WEIGHTS_0"] = Store(file, Each(model, weights), TINYGLTF_TYPE_VEC4);

    tinygltf::Skin& skin = file.skins.emplace_back();
    std::vector<Matrix4> inverseBinds;
    for (const Joint& joint : kJoints) {
        const int number = static_cast<int>(file.nodes.size());
        // A node's translation is relative to its parent, while `kJoints` holds positions from the
        // model's origin. A parent must come before its children, because its node is looked up in
        // `skin.joints` as filled so far.
        const Vector3 at =
            (joint.position - (joint.parent ? PositionOf(*joint.parent) : Vector3())) * kMirror;
        file.nodes.emplace_back().name = joint.name;
        file.nodes.back().translation = {at.x, at.y, at.z};
        (joint.parent ? file.nodes[skin.joints[static_cast<int>(*joint.parent)]].children
                      : file.scenes[0].nodes)
            .push_back(number);
        skin.joints.push_back(number);
        // At rest the joints have no rotation, so undoing one is a plain shift: a joint at height
        // 1 gets -1.
        inverseBinds.push_back(Compose(-joint.position * kMirror, {}, Vector3(1)));
    }
    skin.inverseBindMatrices = Store(file, inverseBinds, TINYGLTF_TYPE_MAT4);
    file.nodes[0].skin = 0;
}

void AddBlendShapes(tinygltf::Model& file, const Model& model, tinygltf::Mesh& mesh) {
    tinygltf::Value::Array names;
    for (const Model::BlendShape& shape : model.blendShapes) {
        // `offsets` needs one entry for each of the model's points, as a target must be as long as
        // the positions it moves. That is why `MakeHaircuts` pads its shapes.
        mesh.primitives[0].targets.push_back({{"POSITION", StoreVectors(file, shape.offsets)}});
        names.emplace_back(shape.name);
    }
    mesh.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
}

/// Whether two points lie together at rest and in every blend shape, and move with the same bones. The two
/// ends of a sine's half turn differ by a rounding error.
bool StayTogether(const Model& model, uint32_t a, uint32_t b) {
    constexpr float kApart = 1e-6f;
    auto together = [](Vector3 one, Vector3 other) { return Length(one - other) < kApart; };
    const Point& first = model.points[a];
    const Point& second = model.points[b];
    // Rest alone would not do: an open eye's lid has no height at rest and gains it in a blink.
    // Its triangles would be dropped, and the blink would show nothing.
    return together(first.position, second.position) && first.bone == second.bone &&
           first.secondBone == second.secondBone && first.secondWeight == second.secondWeight &&
           std::ranges::all_of(model.blendShapes, [&](const Model::BlendShape& shape) {
               return together(shape.offsets[a], shape.offsets[b]);
           });
}

tinygltf::Primitive StoreTriangles(tinygltf::Model& file, const Model& model) {
    // A triangle with two corners in one place, such as those round the pole of a ball, covers nothing. The
    // outline swells it along normals a degree or so apart, to far less than a pixel.
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < model.indices.size(); i += 3) {
        const uint32_t a = model.indices[i];
        const uint32_t b = model.indices[i + 1];
        const uint32_t c = model.indices[i + 2];
        if (!StayTogether(model, a, b) && !StayTogether(model, b, c) && !StayTogether(model, c, a)) {
            // Mirroring one axis turns triangles inside out, and swapping two corners turns them
            // back.
            indices.insert(indices.end(), {a, c, b});
        }
    }
    auto uv = [](const Point& point) { return point.texel / kTextureSide; };
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices = Store(file, indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    primitive.attributes["POSITION"] = StoreVectors(file, Each(model, &Point::position));
    primitive.attributes["NORMAL"] = StoreVectors(file, Each(model, &Point::normal));
    primitive.attributes["TEXCOORD_0"] = Store(file, Each(model, uv), TINYGLTF_TYPE_VEC2);
    primitive.attributes["COLOR_0"] = Store(file, Each(model, &Point::color), TINYGLTF_TYPE_VEC4);
    return primitive;
}

}  // namespace

void WriteGltf(const Model& model, const std::filesystem::path& path) {
    tinygltf::Model file;
    file.asset.version = "2.0";
    file.buffers.emplace_back();
    // Refers to the node made on the next line. `AddSkin` later appends the root joints to this
    // list.
    file.scenes.emplace_back().nodes = {0};
    file.nodes.emplace_back().mesh = 0;
    tinygltf::Mesh& mesh = file.meshes.emplace_back();
    mesh.name = path.stem();
    mesh.primitives.push_back(StoreTriangles(file, model));
    if (model.isSkinned) {
        AddSkin(file, model, mesh.primitives[0]);
    }
    if (!model.blendShapes.empty()) {
        AddBlendShapes(file, model, mesh);
    }
    // The flags leave images out, embed the buffer, skip pretty printing and choose the binary
    // form.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&file, path, false, true, false, true)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
