/*
 * Turns the keys of a clip into property paths, finds the living object that a path means, and
 * carries its value as up to four floats. Parse settles what depends on types alone, which leaves
 * Find to search the objects for one that fits. Read and Write then go by the path's access:
 * transforms, shape weights and switches have getters and setters, while other fields are copied
 * from and to their address, so the code here has to call NotifyFieldsChanged itself. Values that
 * cannot be mixed are read from a node by WriteWhole.
 */
#include "engine/animation/animated_property.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/data/reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

using Access = PropertyPath::Access;
using Form = PropertyPath::Form;

/// Removes the text up to the first `separator`, or all of it, and returns it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    // "Arm:rotation" split at ':' gives "Arm" and leaves "rotation". Without a separator all the
    // text is taken, and the min below keeps the extra 1 from running past its end.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

void SetForm(PropertyPath& path, const Node& node) {
    // A rotation counts 3 numbers, not 4, so a path can name its x, y or z but not its w.
    static const std::map<const ValueType*, std::pair<Form, int>> forms = {
        {&ValueTypeOf<float>(), {Form::Numbers, 1}},   {&ValueTypeOf<Vector2>(), {Form::Numbers, 2}},
        {&ValueTypeOf<Vector3>(), {Form::Numbers, 3}}, {&ValueTypeOf<Vector4>(), {Form::Numbers, 4}},
        {&ValueTypeOf<Color>(), {Form::Numbers, 4}},   {&ValueTypeOf<Rect>(), {Form::Numbers, 4}},
        {&ValueTypeOf<bool>(), {Form::Bool, 1}},       {&ValueTypeOf<Quaternion>(), {Form::Rotation, 3}},
        {&ValueTypeOf<int>(), {Form::Int, 1}}};
    using enum ValueType::Kind;
    const ValueType* type = path.field->type;
    if (forms.contains(type)) {
        std::tie(path.form, path.size) = forms.at(type);
    } else if (type->kind == Reference || type->kind == String || type->kind == Enum) {
        path.form = Form::Whole;
    } else {
        node.Fail(Format("a {} cannot be animated", type->Name()));
    }
}

void SetField(PropertyPath& path, const TypeInfo& type, std::string_view name, const Node& node) {
    path.field = type.FindField(name);
    if (!path.field) {
        node.Fail(Format("{} has no field '{}'", type.Name(), name));
    }
    SetForm(path, node);
    // Fields of Transform get an access of their own, so that they are written through its setters
    // and not in memory. Any name other than position and scale is taken for the rotation here, so
    // another animatable field would need its own case.
    if (path.field->owner == &TypeOf<Transform>()) {
        path.access = name == "position" ? Access::Position
                      : name == "scale"  ? Access::Scale
                                         : Access::Rotation;
    }
}

void SetComponentProperty(PropertyPath& path, const TypeInfo& type, std::string_view name, const Node& node) {
    path.component = &type;
    if (name == "enabled") {
        path.access = Access::Enabled;
        path.form = Form::Bool;
    } else {
        SetField(path, type, name, node);
    }
}

int ReadAxis(std::string_view name, int size, const Node& node) {
    for (const std::string_view letters : {"xyzw", "rgba"}) {
        // For a Vector2, "y" gives 1, while "z" is found at 2, outside the size, and fails. A
        // letter that is not found gives npos, which the same comparison turns down. A value of
        // one number has no parts.
        if (name.size() == 1 && size > 1 && letters.find(name) < static_cast<size_t>(size)) {
            return static_cast<int>(letters.find(name));
        }
    }
    node.Fail(Format("the value has no part '{}'", name));
}

/// By number, or by its name in the renderer's mesh; -1 if there is none.
int ShapeIndex(const SkinnedMeshRenderer& renderer, const std::string& name) {
    uint8_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // Only text that is a number from 0 to 255 throughout counts as one. "12a" ends too late and
    // "300" does not fit, so both are looked up as names.
    if (error == std::errc() && end == name.data() + name.size()) {
        return number;
    }
    return renderer.GetMesh() ? renderer.GetMesh()->BlendShapeIndex(name) : -1;
}

Quaternion RotationOf(Vector4 numbers) {
    // The constructor takes w first, whereas the numbers travel as x, y, z, w.
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

}  // namespace

// "?Panel/Icon:Image.color.a" loses its '?' and becomes optional, gives the object "Panel/Icon",
// then the component Image with its field color, and what is left, "a", becomes axis 3.
PropertyPath PropertyPath::Parse(const Node& node) {
    PropertyPath path;
    std::string_view text = node.Key();
    path.isOptional = text.starts_with('?');
    text.remove_prefix(path.isOptional ? 1 : 0);
    if (text.find(':') != std::string_view::npos) {
        path.object = TakeUntil(text, ':');
    }
    const std::string_view first = TakeUntil(text, '.');
    if (first == "active") {
        path.access = Access::Active;
        path.form = Form::Bool;
    } else if (first == "shape") {
        path.access = Access::Shape;
        path.component = &TypeOf<SkinnedMeshRenderer>();
        // The name takes all the remaining text, dots included, so no axis can follow a shape.
        path.shape = std::exchange(text, {});
    } else if (const FieldInfo* field = TypeOf<RectTransform>().FindField(first)) {
        // The type that owns the field, not RectTransform as such, becomes the component to look
        // for.
        SetComponentProperty(path, *field->owner, first, node);
    } else if (const TypeInfo* type = FindType(first, TypeOf<Component>())) {
        SetComponentProperty(path, *type, TakeUntil(text, '.'), node);
    } else {
        node.Fail(Format("'{}' is neither a kind of component nor a property of a transform", first));
    }
    if (!text.empty()) {
        path.axis = ReadAxis(text, path.size, node);
    }
    return path;
}

std::optional<AnimatedProperty> AnimatedProperty::Find(const PropertyPath& path, const SceneObject& root) {
    if (path.object.empty()) {
        return On(path, root);
    }
    std::vector<Ref<Transform>> nearestFirst = {root.GetTransform()};
    // The list grows as it is walked, which makes the search go level by level: all children of
    // the root are queued before any grandchild.
    for (size_t i = 0; i < nearestFirst.size(); ++i) {
        // A copy, since the insert below can move the vector's storage.
        const Ref<Transform> parent = nearestFirst[i];
        const Ref<Transform> named = parent->FindChild(path.object);
        // An object with the right name that lacks the component or shape does not end the search;
        // one further down may still fit.
        if (const auto property = named ? On(path, *named->Owner()) : std::nullopt) {
            return property;
        }
        nearestFirst.insert(nearestFirst.end(), parent->Children().begin(), parent->Children().end());
    }
    return std::nullopt;
}

std::optional<AnimatedProperty> AnimatedProperty::On(const PropertyPath& path, const SceneObject& object) {
    AnimatedProperty property;
    property.target = path.component ? Ref<Object>(object.FindComponent(*path.component)) : object.Owner();
    property.access = path.access;
    property.form = path.form;
    property.size = path.size;
    property.field = path.field;
    if (property.target && path.access == Access::Field) {
        property.address = path.field->AddressIn(Instance::Of(*property.target));
    } else if (property.target && path.access == Access::Shape) {
        property.shape = ShapeIndex(static_cast<SkinnedMeshRenderer&>(*property.target), path.shape);
    }
    // ShapeIndex gives -1 for an unknown shape, which counts as not found just like a missing
    // component. For other kinds of access `shape` stays 0 and passes.
    return property.target && property.shape >= 0 ? std::optional(property) : std::nullopt;
}

Vector4 AnimatedProperty::Read() const {
    Object& object = *target;
    switch (access) {
        case Access::Position:
            return {static_cast<Transform&>(object).LocalPosition(), 0};
        case Access::Rotation:
            return NumbersOf(static_cast<Transform&>(object).LocalRotation());
        case Access::Scale:
            return {static_cast<Transform&>(object).LocalScale(), 0};
        case Access::Shape:
            return Vector4(static_cast<SkinnedMeshRenderer&>(object).BlendShapeWeight(shape));
        case Access::Active:
            return Vector4(static_cast<SceneObject&>(object).IsActiveSelf());
        case Access::Enabled:
            return Vector4(static_cast<Component&>(object).IsEnabled());
        default:
            return ReadField();
    }
}

void AnimatedProperty::Write(Vector4 value) const {
    Object& object = *target;
    switch (access) {
        case Access::Position:
            return static_cast<Transform&>(object).SetLocalPosition(value);
        case Access::Rotation:
            return static_cast<Transform&>(object).SetLocalRotation(glm::normalize(RotationOf(value)));
        case Access::Scale:
            return static_cast<Transform&>(object).SetLocalScale(value);
        case Access::Shape:
            return static_cast<SkinnedMeshRenderer&>(object).SetBlendShapeWeight(shape, value.x);
        case Access::Active:
            // A mixed switch is on above one half, so 0.6 is on and exactly 0.5 is off. SetActive
            // is called only for a real change.
            if (static_cast<SceneObject&>(object).IsActiveSelf() != (value.x > 0.5f)) {
                static_cast<SceneObject&>(object).SetActive(value.x > 0.5f);
            }
            return;
        case Access::Enabled:
            return static_cast<Component&>(object).SetEnabled(value.x > 0.5f);
        default:
            return WriteField(value);
    }
}

void AnimatedProperty::WriteWhole(const Node& value) const {
    Reader reader;
    reader.ReadField(*field, address, value);
    // Nothing is compared here, so each call notifies; AnimatedPose::WriteSlot calls only when the
    // key has changed.
    NotifyFieldsChanged(*target);
}

Vector4 AnimatedProperty::ReadField() const {
    Vector4 value;
    if (form == Form::Numbers) {
        // Relies on each type that SetForm lists under Numbers being `size` floats in a row, no
        // more than the four that fit a Vector4.
        std::memcpy(&value.x, address, size * sizeof(float));
    } else if (form == Form::Rotation) {
        value = NumbersOf(*static_cast<Quaternion*>(address));
    } else if (form == Form::Bool) {
        value.x = *static_cast<bool*>(address);
    } else if (form == Form::Int) {
        value.x = static_cast<float>(*static_cast<int*>(address));
    }
    return value;
}

void AnimatedProperty::WriteField(Vector4 value) const {
    const Vector4 before = ReadField();
    if (form == Form::Numbers) {
        std::memcpy(address, &value.x, size * sizeof(float));
    } else if (form == Form::Rotation) {
        *static_cast<Quaternion*>(address) = glm::normalize(RotationOf(value));
    } else if (form == Form::Bool) {
        *static_cast<bool*>(address) = value.x > 0.5f;
    } else if (form == Form::Int) {
        const CountBound* bound = field ? field->Annotation<CountBound>() : nullptr;
        // Rounded first and bounded after: with bounds of 0 and 5, a mixed 5.6 becomes 6 and is
        // stored as 5.
        const int count = RoundToInt(value.x);
        *static_cast<int*>(address) = bound ? Clamp(count, bound->least, bound->most) : count;
    }
    if (ReadField() != before) {
        NotifyFieldsChanged(*target);
    }
}

}  // namespace engine
