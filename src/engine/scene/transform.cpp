/*
 * Keeps each object's local placement, its links to parent and children, and a world matrix worked
 * out on demand. Setters store local values and mark the matrix stale here and below; the next
 * reading recomputes it, parents first. World space setters convert to local values through the
 * parent. Changes of parent go through `World`, which edits the lists and makes the callbacks.
 */
#include "engine/scene/transform.h"

#include "engine/core/log.h"
#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace engine {

void Transform::Describe(Type<Transform>& type) {
    type.Field("position", &Transform::localPosition);
    type.Field("rotation", &Transform::localRotation);
    type.Field("scale", &Transform::localScale);
}
REGISTER_TYPE(Transform);

// Position and rotation go first, since `WorldScale` measures along the final rotation.
void PlaceInWorld(Transform& transform, Vector3 position, Quaternion rotation, Vector3 scale) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    Vector3 local = transform.LocalScale();
    // With a local scale of one, the world scale is just what the parents contribute. To appear at
    // 6 under a parent scaled by 2, the local scale becomes 3.
    transform.SetLocalScale(Vector3(1));
    const Vector3 inherited = transform.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // An axis flattened to zero by a parent cannot be divided by, so it keeps its old local
        // scale.
        if (std::isnormal(inherited[axis])) {
            local[axis] = scale[axis] / inherited[axis];
        }
    }
    transform.SetLocalScale(local);
}

void Transform::SetParent(const Ref<Transform>& newParent, Keep keep) {
    // Copies: the argument may be a field that this call changes, and callbacks may destroy any of them.
    const Ref<Transform> to = newParent ? newParent : nullptr;
    const Ref<Transform> from = parent;
    const Ref<Transform> self = this;
    if (to == from) {
        return;
    }
    // Checked before anything changes, so a throw leaves the tree as it was. `IsUnder` is true for
    // itself, which also rules out being its own parent.
    if (to && (to->IsUnder(self) || to->Owner()->IsTemplate() != Owner()->IsTemplate())) {
        throw std::invalid_argument(Format("'{}' cannot be put under '{}'", DebugPath(), to->DebugPath()));
    }
    // Read before `Unlink`, while the old parent still counts.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    World::Unlink(*this);
    // Without a new parent the object keeps its scene and becomes a root there. The scene must be
    // set before `Link`, which is given a tree that already agrees with its new parent.
    if (to) {
        World::SetScene(*Owner(), to->Owner()->GetScene());
    }
    World::Link(*this, to);
    FollowParent();
    if (self && keep == Keep::World) {
        PlaceInWorld(*this, position, rotation, scale);
    }
    // Enables and disables come first, so the notices below reach only components that are running
    // under the new parent.
    World::UpdateActivity(Owner());
    World::NotifyParentChanged(self);
    World::NotifyChildrenChanged(from);
    World::NotifyChildrenChanged(to);
}

Ref<Transform> Transform::Root() const {
    return parent ? parent->Root() : GetTransform();
}

Ref<Transform> Transform::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const Ref<Transform>& child : children) {
        if (child->Name() != path.substr(0, slash)) {
            continue;
        }
        // For "Arm/Hand" this looks for "Hand" under each child named "Arm". An "Arm" without one
        // does not end the search, since a later sibling may have the same name.
        if (Ref<Transform> found =
                slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return {};
}

bool Transform::IsUnder(const Ref<Transform>& ancestor) const {
    return ancestor == this || (parent && parent->IsUnder(ancestor));
}

int Transform::SiblingIndex() const {
    const std::vector<Ref<Transform>>* siblings = World::SiblingsOf(*this);
    // A transform with neither parent nor scene has no siblings and reports 0.
    return siblings
               ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin())
               : 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Ref<Transform>>* siblings = World::SiblingsOf(*this);
    if (!siblings) {
        return;
    }
    index = Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (index != SiblingIndex()) {
        // The index is the place after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
        std::erase(*siblings, this);
        siblings->insert(siblings->begin() + index, this);
        World::NotifyChildrenChanged(Ref<Transform>(parent));
    }
}

void Transform::MoveToLast() {
    // Relies on the clamp in `SetSiblingIndex`.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::SetLocalPosition(Vector3 position) {
    // Setting the same value again leaves the matrices of the whole subtree valid.
    if (std::exchange(localPosition, position) != position) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(localRotation, rotation) != rotation) {
        Invalidate();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale) {
        Invalidate();
    }
}

Quaternion Transform::Rotation() const {
    const Quaternion placed = AsPlaced(localRotation);
    return parent ? parent->Rotation() * placed : placed;
}

Vector3 Transform::WorldScale() const {
    // Taking the rotation out of the matrix leaves the scale on the diagonal, so a scale of (2, 3,
    // 4) reads the same however the object is turned.
    const glm::mat3 unturned = glm::mat3_cast(Inverse(Rotation())) * glm::mat3(WorldMatrix());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // `AsPlaced` is applied here on storing and again in `Rotation` on reading, so an override
    // must undo itself when applied twice. Normalizing stops rounding errors from building up.
    SetLocalRotation(AsPlaced(parent ? glm::normalize(Inverse(parent->Rotation()) * rotation) : rotation));
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // A zero direction has no rotation to turn to.
    if (!Approximately(point, Position())) {
        SetRotation(LookRotation(point - Position(), up));
    }
}

void Transform::OnFieldsChanged() {
    // Fields written through their description bypass the setters, which would have done this.
    Invalidate();
}

// Refuses, and leaves the transform in place. `World::DismantleObject` takes transforms away
// together with their objects.
void Transform::Dismantle() {
    LogError(Format("The transform of '{}' cannot be destroyed without its object", DebugPath()));
}

// A transform is recomputed only after its parent, so all below a stale one are stale already.
void Transform::Invalidate() {
    if (std::exchange(stale, true)) {
        return;
    }
    for (const Ref<Transform>& child : children) {
        if (child) {
            child->Invalidate();
        }
    }
}

void Transform::Recompute() const {
    const Matrix4 local = Compose(localPosition, AsPlaced(localRotation), localScale);
    // Asking the parent for its matrix refreshes it first, which keeps the rule that `Invalidate`
    // relies on.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    stale = false;
    // Counts recomputations, not changes: three setters followed by one reading raise it by one.
    ++version;
}

}  // namespace engine
