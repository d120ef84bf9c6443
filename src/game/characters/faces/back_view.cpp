#include "game/characters/faces/back_view.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/character.h"

namespace {

constexpr float kTucked = 100;
/// How far past profile a face turns into the skull at once, whole, its hair closing over it: sin 5°. Until
/// then the far edge of the skull hides what shows of it. Half turned in, it would show as a patch of face
/// under a patch of hair, which a figure that sits at that angle would wear all the while.
constexpr float kTuckedPastProfile = 0.087f;
/// And how far back towards profile it turns out again, so that a head that sways about the turn does not
/// blink between its face and its hair.
constexpr float kUntuckedPastProfile = 0.035f;

/// The last camera to draw that layer, whose picture covers those before it.
Ref<Camera> CameraShowing(int layer) {
    Ref<Camera> showing;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->layers.Contains(layer)) {
            showing = camera;
        }
    }
    return showing;
}

}  // namespace

float BackView::TuckFor(float facing, bool tucked) {
    return -facing > (tucked ? kUntuckedPastProfile : kTuckedPastProfile) ? kTucked : 0;
}

float BackView::ProfileFor(float facing) {
    return kTucked * (1 - std::min(facing * facing, 1.f));
}

void BackView::Show(const Character& figure) {
    if (PartsChanged(figure)) {
        FindParts(figure);
    }
    if (!head || parts.empty()) {
        return;
    }
    const Ref<Camera> camera = CameraShowing(head->Owner()->Layer());
    if (!camera) {
        return;
    }
    const Ref<Transform> bearer = neck ? neck : head->GetTransform();
    const Vector3 toCamera = camera->orthographic
                                 ? -camera->GetTransform()->Forward()
                                 : Normalized(camera->GetTransform()->Position() - bearer->Position());
    // Rotations alone: the figure is squashed along the camera's axis, which turns no face round.
    const float facing = Dot(bearer->Forward(), toCamera);
    const float tuck = TuckFor(facing, tucked);
    const float profile = ProfileFor(facing);
    // Towards the camera, on whichever side of the head it is.
    const float sideways = Dot(bearer->Right(), toCamera) < 0 ? -profile : profile;
    tucked = tuck > 0;
    for (const Part& part : parts) {
        if (part.shape >= 0) {
            part.renderer->SetBlendShapeWeight(part.shape, tuck);
        }
        if (part.profile >= 0) {
            part.renderer->SetBlendShapeWeight(part.profile, profile);
        }
        if (part.sideways >= 0) {
            part.renderer->SetBlendShapeWeight(part.sideways, sideways);
        }
    }
    ShowEyes(tuck < kTucked / 2);
}

bool BackView::PartsChanged(const Character& figure) const {
    return head != figure.headSkinnedMeshRenderer || std::ranges::any_of(parts, [](const Part& part) {
               return !part.renderer || part.renderer->GetMesh() != part.mesh;
           });
}

void BackView::FindParts(const Character& figure) {
    ShowEyes(true);
    head = figure.headSkinnedMeshRenderer;
    parts.clear();
    eyes.clear();
    neck = TransformExtensions::FindRecursive(figure.GetTransform(), "Neck");
    if (!head) {
        return;
    }
    for (const Ref<SkinnedMeshRenderer>& renderer :
         figure.FindAllInChildren<SkinnedMeshRenderer>(Search::All)) {
        // Every part is watched, so that one that is given a mesh with the shape later is found then.
        const Ref<Mesh>& mesh = renderer->GetMesh();
        parts.push_back({renderer, mesh, mesh ? mesh->BlendShapeIndex(kShapeName) : -1,
                         mesh ? mesh->BlendShapeIndex(kProfileShapeName) : -1,
                         mesh ? mesh->BlendShapeIndex(kSidewaysShapeName) : -1});
    }
    if (const Ref<Transform> group = head->GetTransform()->Parent()) {
        for (const Ref<MeshRenderer>& part : group->FindAllInChildren<MeshRenderer>(Search::All)) {
            if (!part.As<SkinnedMeshRenderer>()) {
                eyes.push_back(part);
            }
        }
    }
}

void BackView::ShowEyes(bool show) {
    if (show) {
        for (const Ref<MeshRenderer>& eye : hiddenEyes) {
            if (eye) {
                eye->SetEnabled(true);
            }
        }
        hiddenEyes.clear();
        return;
    }
    for (const Ref<MeshRenderer>& eye : eyes) {
        if (eye && eye->IsEnabled()) {
            eye->SetEnabled(false);
            hiddenEyes.push_back(eye);
        }
    }
}
