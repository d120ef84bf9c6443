#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };

/// A scene object's place: its parent, its ordered children, and its matrix.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    const Ref<Transform>& Parent() const { return parent; }
    /// Becomes the last child; with no parent, a root of its scene. Throws if that would make a loop, or join
    /// a template to a scene.
    void SetParent(const Ref<Transform>& newParent, Keep keep = Keep::World);
    Ref<Transform> Root() const;
    /// Copy the list before a loop that may change it.
    const std::vector<Ref<Transform>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when out of range.
    Ref<Transform> Child(int index) const { return children.at(index); }
    /// By name or by "Child/Grandchild" path, active or not.
    Ref<Transform> FindChild(std::string_view path) const;
    /// True for itself too.
    bool IsUnder(const Ref<Transform>& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the valid places.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEuler() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return WorldMatrix()[3]; }
    /// The product of the rotations down from the root; scales play no part in it.
    Quaternion Rotation() const;
    Vector3 Euler() const { return ToEuler(Rotation()); }
    /// Exact unless the matrix shears.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEuler(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns +z towards a world point; nothing happens for its own position.
    void LookAt(Vector3 point, Vector3 up = kUp);
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    const Matrix4& WorldMatrix() const {
        if (stale) {
            Recompute();
        }
        return worldMatrix;
    }
    /// Differs from an earlier reading whenever the world matrix may have changed since.
    uint32_t Version() const {
        WorldMatrix();
        return version;
    }
    Vector3 ToWorld(Vector3 localPoint) const { return MultiplyPoint(WorldMatrix(), localPoint); }
    Vector3 ToLocal(Vector3 worldPoint) const {
        return MultiplyPoint(InverseAffine(WorldMatrix()), worldPoint);
    }

protected:
    void OnFieldsChanged() override;
    void Dismantle() override;
    /// Brings the local position up to date with a new parent, or a new size of the parent.
    virtual void FollowParent() {}
    /// The local rotation as it applies, from the one given, and back again.
    virtual Quaternion AsPlaced(Quaternion given) const { return given; }

private:
    friend class World;
    friend class RectTransform;

    void Invalidate();
    void Recompute() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};
    Ref<Transform> parent;
    std::vector<Ref<Transform>> children;
    mutable Matrix4 worldMatrix;
    mutable uint32_t version = 0;
    mutable bool stale = true;
};

}  // namespace engine
