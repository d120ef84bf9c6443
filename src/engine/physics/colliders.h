#pragma once

#include <limits>
#include <optional>

#include "engine/scene/scene_object.h"

namespace engine {

class Collider;
class CircleCollider2D;

/// Heard by the components beside a 3D collider when another one begins or stops touching it. At least one
/// of the two is a trigger.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerExit(const Ref<Collider>& /*other*/) {}
};

/// Heard by the components beside a 2D circle when another circle begins or stops touching it.
class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnContactEnter2D(const Ref<CircleCollider2D>& /*other*/) {}
    virtual void OnContactExit2D(const Ref<CircleCollider2D>& /*other*/) {}
};

/// A 3D shape that rays hit and that other colliders touch. Nothing moves it: there are no dynamics, only the
/// questions of where it is and what it meets.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// The distance along the ray, whose direction need not be of unit length, at which it enters the
    /// shape; none if it misses or starts beyond `maxDistance`.
    virtual std::optional<float> Cast(const Ray& ray, float maxDistance) const = 0;
    /// Where the shape lies in the world: a sphere, or a box and its placement.
    virtual Bounds WorldBounds() const = 0;
    /// The point of the shape that is nearest to `point`, in world space.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;

    /// It only reports contacts; rays hit it all the same.
    bool isTrigger = false;

    /// The enabled colliders on active objects, in the order in which they were enabled.
    static const std::vector<Ref<Collider>>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A box in its object's space, turned and scaled with it.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    std::optional<float> Cast(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
    Vector3 ClosestPoint(Vector3 point) const override;

    Vector3 center;
    Vector3 size{1};

private:
    Vector3 ToWorldPoint(Vector3 fromCenter) const;
};

/// A ball, whose radius follows the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    std::optional<float> Cast(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
    Vector3 ClosestPoint(Vector3 point) const override;

    Vector3 WorldCenter() const;
    float WorldRadius() const;

    Vector3 center;
    float radius = 0.5f;
};

/// A circle in the plane of the screen (world x and y), for cards that touch each other as they are moved.
class CircleCollider2D : public Component {
public:
    static void Describe(Type<CircleCollider2D>& type);

    Vector2 WorldCenter() const;
    /// Follows the larger of its object's x and y scales.
    float WorldRadius() const;
    bool Touches(const CircleCollider2D& other) const;

    static const std::vector<Ref<CircleCollider2D>>& All();

    Vector2 offset;
    float radius = 0.5f;  ///< In its object's units.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0;  ///< In lengths of the ray's direction.
};

namespace Physics {

/// The nearest collider that the ray enters, among those whose objects are on the layers of `mask`.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask mask = kAllLayers);
/// Every collider that the ray enters, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                   LayerMask mask = kAllLayers);
bool Overlap(const Collider& a, const Collider& b);
/// Compares every pair with the last frame's and tells the handlers of contacts that began or ended. It
/// runs by itself after the late updates, when everything has moved for the frame.
void UpdateContacts();

}  // namespace Physics

}  // namespace engine
