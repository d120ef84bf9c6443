// Where a gesture stands against the guest for whom it is played.
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/character.h"
#include "game/floor/customers/customer.h"
#include "game/floor/gestures/base_gesture.h"
#include "game/floor/hero/hero.h"
#include "serve.h"
#include "session.h"

namespace {

/// What the figure's body covers on screen, whatever its pose: its joints, and the head, which a skin does
/// not bend.
std::optional<Bounds> BodyOnScreen(const SceneObject& figure, const Camera& camera) {
    const Ref<Transform> model = figure.GetTransform()->FindChild("Model");
    if (!model) {
        return std::nullopt;
    }
    std::optional<Bounds> body;
    auto add = [&](Vector3 point) {
        const Vector3 seen(Vector2(camera.WorldToViewport(point)), 0);
        if (!body) {
            body = Bounds{seen, seen};
        }
        body->Encapsulate(seen);
    };
    if (const Ref<Transform> skeleton = model->FindChild("Skeleton")) {
        for (const Ref<Transform>& joint : skeleton->FindAllInChildren<Transform>()) {
            add(joint->Position());
        }
    }
    for (const Ref<MeshRenderer>& part : model->FindAllInChildren<MeshRenderer>()) {
        if (part->IsEnabled() && !part.As<SkinnedMeshRenderer>()) {
            const Bounds world = part->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                add({corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
                     corner & 4 ? world.max.z : world.min.z});
            }
        }
    }
    return body;
}

/// The middle of the open gesture is on the body of the guest for whom it is played.
void ExpectGestureOnItsGuest(Session&, const Line&) {
    const Ref<BaseGesture> gesture = OpenGesture();
    const auto guest = std::ranges::find_if(Customer::customers, &Customer::InSimpleGame);
    if (!gesture || guest == Customer::customers.end()) {
        throw Failure("no gesture is being played for a guest");
    }
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Bounds> body = camera ? BodyOnScreen(*(*guest)->Owner(), *camera) : std::nullopt;
    if (!body) {
        throw Failure(Format("{} has no body on screen", (*guest)->Name()));
    }
    const Vector2 middle = Vector2(gesture->GetTransform()->Position()) /
                           Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    if (middle.x < body->min.x || middle.x > body->max.x || middle.y < body->min.y ||
        middle.y > body->max.y) {
        throw Failure(
            Format("its middle is at {:.3f}, {:.3f} of the screen, and {} spans {:.3f} to {:.3f} of the "
                   "width and {:.3f} to {:.3f} of the height",
                   middle.x, middle.y, (*guest)->Name(), body->min.x, body->max.x, body->min.y, body->max.y));
    }
}

/// The open gesture lies over no part of Kessa's head.
void ExpectGestureClearOfKessa(Session&, const Line&) {
    const Ref<BaseGesture> gesture = OpenGesture();
    const Ref<Hero> hero = Hero::Instance();
    if (!gesture || !hero || !hero->GetCharacter()) {
        throw Failure("no gesture is open, or Kessa is not on the floor");
    }
    const Ref<Camera> camera = Camera::Main();
    const Ref<Transform> head =
        TransformExtensions::FindRecursive(hero->GetCharacter()->GetTransform(), "Head");
    const Ref<MeshRenderer> drawn = head ? head->FindInChildren<MeshRenderer>() : nullptr;
    if (!camera || !drawn) {
        throw Failure("Kessa has no head on screen");
    }
    const Bounds world = drawn->WorldBounds();
    std::optional<Bounds> face;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 seen(Vector2(camera->WorldToScreen({corner & 1 ? world.max.x : world.min.x,
                                                          corner & 2 ? world.max.y : world.min.y,
                                                          corner & 4 ? world.max.z : world.min.z})),
                           0);
        face = face ? face : Bounds{seen, seen};
        face->Encapsulate(seen);
    }
    const std::array<Vector3, 4> corners = gesture->GetRect()->WorldCorners();
    Bounds plate{corners[0], corners[0]};
    for (const Vector3& corner : corners) {
        plate.Encapsulate(corner);
    }
    if (plate.min.x < face->max.x && face->min.x < plate.max.x && plate.min.y < face->max.y &&
        face->min.y < plate.max.y) {
        throw Failure(Format("it spans {:.0f} to {:.0f} pixels across and Kessa's head {:.0f} to {:.0f}",
                             plate.min.x, plate.max.x, face->min.x, face->max.x));
    }
}

const bool verbs = AddVerb("expect gesture on its guest", ExpectGestureOnItsGuest) &&
                   AddVerb("expect gesture clear of Kessa", ExpectGestureClearOfKessa);

}  // namespace
