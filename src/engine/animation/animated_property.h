#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;
class SceneObject;
struct FieldInfo;

/// What a clip animates, as written: "Arm:rotation", "Panel/Icon:Image.color.a", "Head:shape.Smile".
struct PropertyPath {
    enum class Access { Position, Rotation, Scale, Shape, Active, Enabled, Field };
    /// `Whole` values (references, texts, enumerators) are set at their keys and cannot be mixed.
    enum class Form { Numbers, Rotation, Bool, Int, Whole };

    /// Reads the key under which `node` stands.
    static PropertyPath Parse(const Node& node);

    std::string object;  ///< Empty for the animated object itself.
    const TypeInfo* component = nullptr;
    const FieldInfo* field = nullptr;
    std::string shape;
    Access access = Access::Field;
    Form form = Form::Numbers;
    int size = 1;             ///< How many numbers the value has.
    std::optional<int> axis;  ///< Set when only one of them is meant.
    bool isOptional = false;
};

/// A property of one living object. Rotations are given as a quaternion's x, y, z and w.
class AnimatedProperty {
public:
    /// On the nearest object at or below `root` that fits the path.
    static std::optional<AnimatedProperty> Find(const PropertyPath& path, const SceneObject& root);

    bool Exists() const { return static_cast<bool>(target); }
    PropertyPath::Form GetForm() const { return form; }
    Vector4 Read() const;
    /// Both may run game code, such as a component's `OnEnable`.
    void Write(Vector4 value) const;
    void WriteWhole(const Node& value) const;

    bool operator==(const AnimatedProperty&) const = default;

private:
    static std::optional<AnimatedProperty> On(const PropertyPath& path, const SceneObject& object);
    Vector4 ReadField() const;
    void WriteField(Vector4 value) const;

    Ref<Object> target;
    PropertyPath::Access access = PropertyPath::Access::Field;
    PropertyPath::Form form = PropertyPath::Form::Numbers;
    int size = 1;
    int shape = 0;
    const FieldInfo* field = nullptr;
    void* address = nullptr;  ///< Of the field, while the target lives.
};

inline Vector4 NumbersOf(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace engine
