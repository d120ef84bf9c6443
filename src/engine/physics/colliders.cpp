/*
 * Keeps lists of the enabled colliders, answers ray and overlap questions, and tells components
 * when two parts begin or cease to touch. Colliders join and leave the lists in `OnEnable` and
 * `OnDisable`. After the late update, `UpdateContacts` has `Compare` test the pairs and set the
 * result against the contacts kept from the time before. The news goes through `Tell` to the
 * handlers on both objects. Nothing here pushes objects apart.
 */
#include "engine/physics/colliders.h"

#include <map>

#include "engine/data/describe.h"
#include "engine/scene/frame.h"

namespace engine {

namespace {

std::vector<Ref<Collider>> colliders;
std::vector<Ref<CircleCollider2D>> circles;

// Entries whose object is gone are swept out along the way.
template <class T>
void Remove(std::vector<Ref<T>>& list, const T* item) {
    std::erase_if(list, [&](const Ref<T>& it) { return !it || it == item; });
}

// Sorting makes (a, b) and (b, a) one key, since the order in the list changes when a collider is
// enabled again. Values are returned because `std::minmax` itself gives references to its
// arguments.
std::pair<uint64_t, uint64_t> Key(const RefBase& a, const RefBase& b) {
    return std::minmax(a.Serial(), b.Serial());
}

float LargestAbs(Vector3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

/// Tells the handlers beside `self` of `other`, while they live.
template <class Handler, class Other, class Call>
void Tell(const Ref<Component>& self, const Ref<Other>& other, Call call) {
    // Tested at each call, as a handler told earlier in the same round may have destroyed either
    // part.
    if (!self || !other) {
        return;
    }
    // Held as a copy, because a handler may add or remove components while the loop runs.
    const std::vector<Ref<Component>> beside = self->Owner()->Components();
    for (const Ref<Component>& component : beside) {
        if (auto* handler = dynamic_cast<Handler*>(component.Get());
            handler && component->IsActiveAndEnabled()) {
            (handler->*call)(other);
        }
    }
}

// The refs are kept beside the key so that a pair can be told of its end even after one of the two
// was disabled and left the list.
template <class Part>
using Contacts = std::map<std::pair<uint64_t, uint64_t>, std::pair<Ref<Part>, Ref<Part>>>;

// Finds the pairs that touch now and tells only of changes. If A and B touched last time and now
// only B and C do, A and B hear of an exit, then B and C of an enter; a pair in both rounds hears
// nothing.
template <class Part, class Handler, class Touch, class Enter, class Exit>
void Compare(const std::vector<Ref<Part>>& parts, Contacts<Part>& touching, Touch touch, Enter enter,
             Exit exit) {
    const std::vector<Ref<Part>> now = parts;
    Contacts<Part> still;
    std::vector<std::pair<Ref<Part>, Ref<Part>>> began;
    for (size_t i = 0; i < now.size(); ++i) {
        // Starting after `i` meets each pair once, so 4 parts need 6 tests. The work grows with
        // the square of the count. Parts of the same object are passed over.
        for (size_t j = i + 1; j < now.size(); ++j) {
            if (!now[i] || !now[j] || now[i]->Owner() == now[j]->Owner() || !touch(*now[i], *now[j])) {
                continue;
            }
            const auto key = Key(now[i], now[j]);
            still[key] = {now[i], now[j]};
            if (!touching.contains(key)) {
                began.emplace_back(now[i], now[j]);
            }
        }
    }
    std::vector<std::pair<Ref<Part>, Ref<Part>>> ended;
    for (const auto& [key, pair] : touching) {
        if (!still.contains(key)) {
            ended.push_back(pair);
        }
    }
    // Stored before any handler runs. What a handler enables, disables or moves therefore shows up
    // in the next comparison and does not disturb this one.
    touching = std::move(still);
    // Those that ended are told first. A part that has gone away hears of nothing more.
    for (const auto& [a, b] : ended) {
        Tell<Handler>(a, b, exit);
        Tell<Handler>(b, a, exit);
    }
    for (const auto& [a, b] : began) {
        Tell<Handler>(a, b, enter);
        Tell<Handler>(b, a, enter);
    }
}

/// Contacts of the last frame, by the serials of their two parts, the lower first.
Contacts<Collider> touching3d;
Contacts<CircleCollider2D> touching2d;

// The variable exists to make the registration run during static initialization. The phase comes
// after the late update, so contacts see where objects ended up in the frame.
const bool added = Frame::AddSystem(Phase::AfterLateUpdate, 0, Physics::UpdateContacts);

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
}
REGISTER_TYPE(Collider);

// This is the live list: enabling or disabling a collider while walking it can invalidate the
// loop.
const std::vector<Ref<Collider>>& Collider::All() {
    return colliders;
}

void Collider::OnEnable() {
    colliders.emplace_back(this);
}

void Collider::OnDisable() {
    Remove(colliders, this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center);
    type.Field("size", &BoxCollider::size);
}
REGISTER_TYPE(BoxCollider);

std::optional<float> BoxCollider::Cast(const Ray& ray, float maxDistance) const {
    // In the box's own space the ray meets an upright box; lengths along the ray stay the same there.
    const Matrix4 toLocal = InverseAffine(GetTransform()->WorldMatrix());
    const Vector3 origin = MultiplyPoint(toLocal, ray.origin) - center;
    // The 0 leaves out the translation. The result must not be normalized: in a box scaled by 2, a
    // direction of length 1 becomes 0.5 long, and so the distances found below still count along
    // the world ray.
    const Vector3 direction = Vector3(toLocal * Vector4(ray.direction, 0));
    const Vector3 half = glm::abs(size) / 2.f;
    // Each axis narrows the stretch of the ray that lies between two opposite faces; what remains
    // after all three is inside the box. With a half size of 1, an origin at -3 and direction +1,
    // the stretch is 2 to 4 and the hit is at 2. Starting at 0 makes a ray from inside hit at 0,
    // and a `maxDistance` of 1 would make this one miss.
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the faces never crosses them, and dividing would give infinity or no
        // number. It misses if it runs outside them; otherwise this axis sets no limit.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the far face first.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    return enter;
}

Bounds BoxCollider::WorldBounds() const {
    const Vector3 half = glm::abs(size) / 2.f;
    Bounds bounds{ToWorldPoint(-half), ToWorldPoint(-half)};
    // A turned box may have its extremes at any corner, so all eight count; corner 0 is already
    // in. The bits choose the sides: 5 is +x, -y, +z.
    for (int corner = 1; corner < 8; ++corner) {
        bounds.Encapsulate(ToWorldPoint(
            {corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z}));
    }
    return bounds;
}

Vector3 BoxCollider::ClosestPoint(Vector3 point) const {
    const Vector3 half = glm::abs(size) / 2.f;
    const Vector3 local = GetTransform()->ToLocal(point) - center;
    // A point inside comes back unchanged. Nearness is measured in local units, which agrees with
    // the world when the scale is equal on all axes.
    return ToWorldPoint(glm::clamp(local, -half, half));
}

Vector3 BoxCollider::ToWorldPoint(Vector3 fromCenter) const {
    return GetTransform()->ToWorld(center + fromCenter);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Field("center", &SphereCollider::center);
    type.Field("radius", &SphereCollider::radius);
}
REGISTER_TYPE(SphereCollider);

Vector3 SphereCollider::WorldCenter() const {
    return GetTransform()->ToWorld(center);
}

float SphereCollider::WorldRadius() const {
    // A sphere stays round under an uneven scale by taking the largest axis: radius 0.5 at scale
    // (1, 2, 3) gives 1.5.
    return radius * LargestAbs(GetTransform()->WorldScale());
}

std::optional<float> SphereCollider::Cast(const Ray& ray, float maxDistance) const {
    const Vector3 fromCenter = ray.origin - WorldCenter();
    // Solves for where the ray is one radius from the center, with the factor 2 of the middle term
    // cancelled. A sphere of radius 1, 5 ahead of a unit ray, gives a = 1, b = -5, c = 24 and a
    // discriminant of 1, so it enters at 4 and leaves at 6.
    const float a = Dot(ray.direction, ray.direction);
    const float b = Dot(fromCenter, ray.direction);
    const float c = Dot(fromCenter, fromCenter) - WorldRadius() * WorldRadius();
    const float discriminant = b * b - a * c;
    // A ray without direction has `a` at 0 and must not reach the divisions.
    if (a <= 0 || discriminant < 0) {
        return std::nullopt;
    }
    const float root = std::sqrt(discriminant);
    const float enter = (-b - root) / a;
    const float leave = (-b + root) / a;
    if (leave < 0) {
        return std::nullopt;
    }
    // From inside, `enter` is negative and the hit counts as 0, as it does for a box.
    const float distance = std::max(enter, 0.f);
    return distance <= maxDistance ? std::optional(distance) : std::nullopt;
}

Bounds SphereCollider::WorldBounds() const {
    const Vector3 reach(WorldRadius());
    return {WorldCenter() - reach, WorldCenter() + reach};
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
    const Vector3 away = point - WorldCenter();
    const float length = Length(away);
    // Points inside come back as they are, so with a radius of 0 or more the division meets only
    // lengths above 0.
    return length <= WorldRadius() ? point : WorldCenter() + away * (WorldRadius() / length);
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
    type.Field("offset", &CircleCollider2D::offset);
    type.Field("radius", &CircleCollider2D::radius);
}
REGISTER_TYPE(CircleCollider2D);

const std::vector<Ref<CircleCollider2D>>& CircleCollider2D::All() {
    return circles;
}

Vector2 CircleCollider2D::WorldCenter() const {
    return Vector2(GetTransform()->ToWorld(Vector3(offset, 0)));
}

float CircleCollider2D::WorldRadius() const {
    // Depth scale is left out, as the circle lies in the xy plane.
    const Vector3 scale = GetTransform()->WorldScale();
    return radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool CircleCollider2D::Touches(const CircleCollider2D& other) const {
    const float reach = WorldRadius() + other.WorldRadius();
    const Vector2 between = WorldCenter() - other.WorldCenter();
    // Circles that just meet at their rims do not touch. Comparing squares saves the root.
    return Dot(between, between) < reach * reach;
}

void CircleCollider2D::OnEnable() {
    circles.emplace_back(this);
}

void CircleCollider2D::OnDisable() {
    Remove(circles, this);
}

namespace Physics {

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    for (const Ref<Collider>& collider : colliders) {
        if (!collider || !mask.Contains(collider->Owner()->Layer())) {
            continue;
        }
        if (const std::optional<float> distance = collider->Cast(ray, maxDistance)) {
            // Distance counts in lengths of `ray.direction`: with a direction 2 long, a distance
            // of 3 lies 6 units away. Triggers are hit like other colliders.
            hits.push_back({collider, ray.origin + ray.direction * *distance, *distance});
        }
    }
    // The stable sort keeps equally distant hits in the order their colliders were enabled, which
    // also settles what `Raycast` returns.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(std::move(hits.front()));
}

bool Overlap(const Collider& a, const Collider& b) {
    const auto* sphereA = dynamic_cast<const SphereCollider*>(&a);
    const auto* sphereB = dynamic_cast<const SphereCollider*>(&b);
    if (sphereA && sphereB) {
        const float reach = sphereA->WorldRadius() + sphereB->WorldRadius();
        const Vector3 between = sphereA->WorldCenter() - sphereB->WorldCenter();
        return Dot(between, between) < reach * reach;
    }
    if (sphereA || sphereB) {
        const SphereCollider& sphere = sphereA ? *sphereA : *sphereB;
        const Collider& other = sphereA ? b : a;
        // If the sphere's center is inside the other collider, the nearest point is the center
        // itself, the distance is 0, and any radius above 0 overlaps.
        const Vector3 nearest = other.ClosestPoint(sphere.WorldCenter());
        const Vector3 between = nearest - sphere.WorldCenter();
        return Dot(between, between) < sphere.WorldRadius() * sphere.WorldRadius();
    }
    // Two boxes meet by their world bounds, which is exact for boxes that are not turned.
    const Bounds boundsA = a.WorldBounds();
    const Bounds boundsB = b.WorldBounds();
    for (int axis = 0; axis < 3; ++axis) {
        // One axis with a gap is enough to part them. Faces that merely meet do not overlap, in
        // line with the strict test for spheres.
        if (boundsA.max[axis] <= boundsB.min[axis] || boundsB.max[axis] <= boundsA.min[axis]) {
            return false;
        }
    }
    return true;
}

void UpdateContacts() {
    // In 3D a pair counts only if at least one of the two is a trigger; the circles below have no
    // such condition. Each call keeps its own record, so 3D and 2D parts never meet.
    Compare<Collider, TriggerHandler>(
        colliders, touching3d,
        [](const Collider& a, const Collider& b) { return (a.isTrigger || b.isTrigger) && Overlap(a, b); },
        &TriggerHandler::OnTriggerEnter, &TriggerHandler::OnTriggerExit);
    Compare<CircleCollider2D, ContactHandler2D>(
        circles, touching2d,
        [](const CircleCollider2D& a, const CircleCollider2D& b) { return a.Touches(b); },
        &ContactHandler2D::OnContactEnter2D, &ContactHandler2D::OnContactExit2D);
}

}  // namespace Physics

}  // namespace engine
