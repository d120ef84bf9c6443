// How a figure holds itself at a station.
#include "engine/render/camera.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/core/prelude.h"
#include "game/floor/customers/customer.h"
#include "session.h"
#include "targets.h"

namespace {

/// How far the line from the hips to the neck may rise or fall on screen, for each unit that it runs across.
constexpr float kMostSlope = 0.35f;
/// How much of the chest's facing must point down, to the bench, for one who lies on the belly.
constexpr float kLeastDownward = 0.5f;

/// The figure lies along what it lies on, on its belly: hips and neck side by side on screen, and its chest
/// turned down to the bench rather than to the player, as of one lying, not one standing tipped over.
void ExpectLyingFaceDown(Session&, const Line& line) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects are named {} on screen", objects.size(), line.arguments[0]));
    }
    const Ref<Transform> model = objects[0]->GetTransform()->FindChild("Model");
    const Ref<Transform> skeleton = model ? model->FindChild("Skeleton") : nullptr;
    const Ref<Transform> pelvis = skeleton ? skeleton->FindChild("Pelvis") : nullptr;
    const Ref<Transform> spine = pelvis ? pelvis->FindChild("Spine") : nullptr;
    const Ref<Transform> neck = spine ? spine->FindChild("Neck") : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!pelvis || !spine || !neck || !camera) {
        throw Failure("it has no skeleton on screen");
    }
    const Vector3 hips = camera->WorldToScreen(pelvis->Position());
    const Vector3 shoulders = camera->WorldToScreen(neck->Position());
    const float across = std::abs(shoulders.x - hips.x);
    const float up = std::abs(shoulders.y - hips.y);
    if (up > kMostSlope * across) {
        throw Failure(
            Format("from its hips to its neck it runs {:.0f} pixels across and {:.0f} up", across, up));
    }
    const Vector3 chest = spine->Forward();
    if (-chest.y < kLeastDownward) {
        throw Failure(Format("its chest faces {:.2f}, {:.2f}, {:.2f}, not down to what it lies on", chest.x,
                             chest.y, chest.z));
    }
}

/// How much of the face's facing must point out of the picture, to the player, for one who rests on a cheek.
constexpr float kLeastToThePlayer = 0.5f;

/// The head of the one figure of that name.
Ref<Transform> HeadOf(const std::string& name) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(name);
    if (objects.size() != 1) {
        std::string guests;
        for (const Ref<Customer>& guest : Customer::customers) {
            guests += " " + guest->Owner()->Name();
        }
        throw Failure(
            Format("{} objects are named {} on screen; the guests are{}", objects.size(), name, guests));
    }
    const Ref<Transform> model = objects[0]->GetTransform()->FindChild("Model");
    const Ref<Transform> head = model ? TransformExtensions::FindRecursive(model, "Head") : nullptr;
    if (!head) {
        throw Failure("it has no head");
    }
    return head;
}

/// For as long as it says, in every frame, the figure's face stays turned out to the player, as its pose
/// turns it, whatever the figure plays over that pose meanwhile.
void ExpectFaceToThePlayer(Session& session, const Line& line) {
    const float seconds = line.Number(0);
    const Ref<Transform> head = HeadOf(line.arguments[1]);
    for (float run = 0; run < seconds; run += Session::kFrameSeconds) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) {
            throw Failure("there is no camera");
        }
        const float toThePlayer = -Dot(head->Forward(), camera->GetTransform()->Forward());
        if (toThePlayer < kLeastToThePlayer) {
            const Vector3 facing = head->Forward();
            throw Failure(Format(
                "after {:.2f} s its face looks along {:.2f}, {:.2f}, {:.2f}, only {:.2f} of it to the player",
                run, facing.x, facing.y, facing.z, toThePlayer));
        }
        session.RunFrames();
    }
}

const bool added = AddVerb("expect lying face down TARGET", ExpectLyingFaceDown) &&
                   AddVerb("expect head to the player for SECONDS TARGET", ExpectFaceToThePlayer);

}  // namespace
