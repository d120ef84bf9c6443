/*
 * Converts points and boxes between the world, the viewport (0..1 across the camera's picture) and
 * the screen in pixels, and builds the matrix for drawing. The world conversions share
 * `HalfHeightAt` and `Aspect`, the screen ones `PixelRect`, so that the two directions match; a
 * point's z carries its depth in front of the camera. Enabled cameras sit in one shared list,
 * which `Main` searches and `All` sorts in place.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/describe.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kHalfFilmHeight = 12;

std::vector<Ref<Camera>>& Enabled() {
    static auto* cameras = new std::vector<Ref<Camera>>;
    return *cameras;
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearPlane", &Camera::nearPlane);
    type.Field("farPlane", &Camera::farPlane);
    type.Field("fixedAspect", &Camera::fixedAspect);
    type.Field("viewport", &Camera::viewport);
    type.Field("order", &Camera::order);
    type.Field("ordersPerDepth", &Camera::ordersPerDepth);
    type.Field("layers", &Camera::layers);
    type.Field("clearing", &Camera::clearing);
    type.Field("background", &Camera::background);
    type.Field("target", &Camera::target);
}
REGISTER_TYPE(Camera);
REGISTER_ENUM(Camera::Clearing, Color, Depth, Nothing);

// The first tagged camera in the list wins; the list is in order of enabling until `All` sorts it.
Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Enabled()) {
        if (camera->Owner()->Tag() == "MainCamera") {
            return camera;
        }
    }
    return {};
}

const std::vector<Ref<Camera>>& Camera::All() {
    // Sorted at each call, so a changed `order` counts at once; `Serial` settles ties. Callers get
    // the live list, which changes when a camera is enabled or disabled.
    std::ranges::sort(Enabled(), {},
                      [](const Ref<Camera>& camera) { return std::pair(camera->order, camera.Serial()); });
    return Enabled();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Rect Camera::PixelRect() const {
    const Vector2 size = target ? target->Size() : Vector2(Screen::Size());
    // An overhanging viewport is cut, not shifted: -0.5 to 0.5 on a width of 800 gives 0 to 400.
    return Rect::FromCorners(glm::clamp(viewport.Min(), 0.f, 1.f) * size,
                             glm::clamp(viewport.Max(), 0.f, 1.f) * size);
}

float Camera::Aspect() const {
    const Vector2 size = glm::max(PixelRect().Size(), 1.f);
    return fixedAspect > 0 ? fixedAspect : size.x / size.y;
}

float Camera::FocalLength() const {
    return kHalfFilmHeight / std::tan(fieldOfView / 2 * kDegToRad);
}

void Camera::SetFocalLength(float millimetres) {
    // `atan2` takes a length of 0 as well, giving 180 degrees; a length of 12 gives 90.
    fieldOfView = 2 * std::atan2(kHalfFilmHeight, millimetres) * kRadToDeg;
}

float Camera::HalfHeightAt(float distance) const {
    return orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegToRad);
}

void Camera::CopyProjectionFrom(const Camera& other) {
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    fieldOfView = other.fieldOfView;
    nearPlane = other.nearPlane;
    farPlane = other.farPlane;
    fixedAspect = other.fixedAspect;
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector3 seen = Inverse(GetTransform()->Rotation()) * (point - GetTransform()->Position());
    const Vector2 half = Vector2(Aspect(), 1) * HalfHeightAt(seen.z);
    // With a 90 degree field and an aspect of 2, a point 5 right and 5 ahead meets a half width of
    // 10 and lands at x 0.75. In perspective, depth 0 has no extent, so the centre is returned;
    // behind the camera x and y come out mirrored, and only the negative z tells.
    return {half.y != 0 ? Vector2(seen) / half / 2.f + 0.5f : Vector2(0.5f), seen.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    const Vector2 half = Vector2(Aspect(), 1) * HalfHeightAt(point.z);
    return GetTransform()->Position() +
           GetTransform()->Rotation() * Vector3((Vector2(point) * 2.f - 1.f) * half, point.z);
}

Vector3 Camera::ViewportToScreen(Vector3 point) const {
    return {PixelRect().Min() + Vector2(point) * PixelRect().Size(), point.z};
}

Vector3 Camera::ScreenToViewport(Vector3 point) const {
    return {(Vector2(point) - PixelRect().Min()) / glm::max(PixelRect().Size(), 1.f), point.z};
}

Bounds Camera::BoundsInViewport(const Bounds& world) const {
    std::optional<Bounds> seen;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose max over min for x, y and z: 5 is max x, min y, max z. A
        // turned camera can put an extreme at any of the eight.
        const Vector3 point =
            WorldToViewport({corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
                             corner & 4 ? world.max.z : world.min.z});
        const Vector3 flat(point.x, point.y, 0);
        if (!seen) {
            seen = Bounds{flat, flat};
        }
        seen->Encapsulate(flat);
    }
    return *seen;
}

Bounds Camera::BoundsOnScreen(const Bounds& world) const {
    const Bounds seen = BoundsInViewport(world);
    return {ViewportToScreen(seen.min), ViewportToScreen(seen.max)};
}

Ray Camera::ScreenRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorld({point, nearPlane});
    // A second point one unit deeper gives the direction, which also works for the parallel rays
    // of an orthographic camera. Distances along the ray count from the near plane.
    return {origin, Normalized(ScreenToWorld({point, nearPlane + 1}) - origin)};
}

Matrix4 Camera::ViewProjection() const {
    const float halfWidth = orthographicSize * Aspect();
    const Matrix4 projection =
        orthographic
            ? glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane)
            : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearPlane, farPlane);
    // The object's scale is left out, as in `WorldToViewport`, so that it does not distort the
    // view.
    return projection *
           InverseAffine(Compose(GetTransform()->Position(), GetTransform()->Rotation(), Vector3(1)));
}

}  // namespace engine
