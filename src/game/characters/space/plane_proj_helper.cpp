/*
 * Builds world canvases for what hangs over figures, and ranks them by depth. `AddWorldCanvas`
 * does the common part: it assembles an inactive object under the balloon manager, and activates
 * it when it is complete. The other `Add` methods start from that canvas and pass it to
 * `BringToFront`, which replaces its depth and sorting order with those of its kind. What they set
 * afterwards, such as parent, camera or pivot, differs from kind to kind.
 */
#include "game/characters/space/plane_proj_helper.h"

#include "engine/ui/canvas.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/flow/objectives/tell_story_ui_fader.h"

namespace {

constexpr Vector2 kBottomCenter{0.5f, 0};
// Equals the negated default of the projection's `sortingOrderFactor`. Changing the factor there
// does not change it here.
constexpr float kOrdersPerDepth = -10;
constexpr float kHalfDepthOrders = 55;
constexpr int kRanksForStill = 50;
// Squeezes 110 orders into 50 ranks, so figures whose depths differ by less than about 0.22 can
// share a rank.
constexpr float kRanksPerOrder = kRanksForStill / (2 * kHalfDepthOrders);

}  // namespace

// The object is kept between calls and looked up again once it is gone.
const Ref<SceneObject>& PlaneProjHelper::BalloonManagerObj() {
    static Ref<SceneObject> cached;
    if (!cached) {
        cached = BalloonManager::Instance()->Owner();
    }
    return cached;
}

const Ref<SceneObject>& PlaneProjHelper::MoodBarManagerObj() {
    static Ref<SceneObject> cached;
    if (!cached) {
        // Found by its name, so renaming the object in the scene breaks this lookup.
        cached = FindObject("MoodBarCanvas");
    }
    return cached;
}

// Depth -2.75 gives 27.5, plus 55 is 82.5, times 50/110 is 37.5: rank 37, or 87 when walking.
// Depths beyond the floor are clamped to the ends of their half. The result stays within 0 to 99,
// so a rank added to the mood order 300 remains below the balloon order 400.
int PlaneProjHelper::OverheadRank(float figureDepth, bool walking) {
    // Depths of the floor give sorting orders of about -55 to 55; each half of a band holds them all.
    const int byDepth =
        std::clamp(TruncateToInt((figureDepth * kOrdersPerDepth + kHalfDepthOrders) * kRanksPerOrder), 0,
                   kRanksForStill - 1);
    return byDepth + (walking ? kRanksForStill : 0);
}

float PlaneProjHelper::GetCameraNearClipPlanePosition() {
    const Ref<Camera> camera = PlaneProj::GetMainCamera();
    // With the camera at z -14 and a near plane of -20 this is -34, behind the camera itself.
    return camera->GetTransform()->Position().z + camera->nearPlane;
}

Ref<Canvas> PlaneProjHelper::AddWorldCanvas(Vector3 position, bool isClickable, bool hideInStories) {
    const Ref<SceneObject> object = SceneObject::CreateRect("Canvas", BalloonManagerObj()->GetTransform());
    // A canvas that woke before it had its mode would fit itself to the screen.
    object->SetActive(false);
    const Ref<Canvas> canvas = object->Add<Canvas>();
    canvas->mode = Canvas::Mode::World;
    canvas->SetSortingOrder(TruncateToInt(position.z * kOrdersPerDepth));
    if (hideInStories) {
        object->Add<CanvasGroup>();
        object->Add<TellStoryUIFader>();
    }
    object->Add<CanvasScaler>();
    if (isClickable) {
        object->Add<HitTester>();
    }
    const Ref<RectTransform> rect = object->GetRect();
    // At 1/128, a canvas 256 units wide covers 2 units of the room.
    rect->SetLocalScale({CanvasScale, CanvasScale, 1});
    rect->SetPivot(kBottomCenter);
    // Taken as local to the balloon manager's transform, the parent given above.
    rect->SetLocalPosition(position);
    // Only now, with mode, order, scale and pivot in place, may the canvas wake.
    object->SetActive(true);
    return canvas;
}

void PlaneProjHelper::BringToFront(Canvas& canvas, float cameraOffset, int sortingOrder) {
    const Vector2 onPlane = canvas.GetTransform()->Position();
    // Only z changes. In an orthographic view that leaves the canvas at the same place and size on
    // the screen.
    canvas.GetTransform()->SetPosition({onPlane, GetCameraNearClipPlanePosition() + cameraOffset});
    canvas.SetSortingOrder(sortingOrder);
}

Ref<Canvas> PlaneProjHelper::AddMoodCanvas(Vector3 position) {
    const Ref<Canvas> canvas = AddWorldCanvas(position, false, true);
    BringToFront(*canvas, BALLOON_CAMERA_OFFSET, MOOD_CANVAS_SORTING_ORDER);
    // Keeps the world placement that `BringToFront` has just set, whatever the transform of the
    // new parent.
    canvas->GetTransform()->SetParent(MoodBarManagerObj()->GetTransform(), Keep::World);
    canvas->camera = PlaneProj::GetMainCamera();
    const Ref<RectTransform> heartParent =
        SceneObject::CreateRect("HeartParent", canvas->GetTransform())->GetRect();
    heartParent->SetPivot(kBottomCenter);
    heartParent->SetLocalPosition({});
    return canvas;
}

// The only kind that takes clicks, and the only one that leaves hiding in stories to the caller.
Ref<Canvas> PlaneProjHelper::AddBalloonCanvas(Vector3 position, bool hideInStories) {
    const Ref<Canvas> canvas = AddWorldCanvas(position, true, hideInStories);
    BringToFront(*canvas, BALLOON_CAMERA_OFFSET, BALLOON_CANVAS_SORTING_ORDER);
    canvas->camera = PlaneProj::GetMainCamera();
    return canvas;
}

Ref<Canvas> PlaneProjHelper::AddWorkGaugeCanvas(Vector3 position) {
    const Ref<Canvas> canvas = AddWorldCanvas(position, false, true);
    BringToFront(*canvas, WORKGAUGE_CAMERA_OFFSET, WORKGAUGE_CANVAS_SORTING_ORDER);
    return canvas;
}

Ref<Canvas> PlaneProjHelper::AddTextVFXCanvas(Vector3 position) {
    const Ref<Canvas> canvas = AddWorldCanvas(position, false, true);
    canvas->SetName("VFXTextCanvas");
    // Replaces the pivot at the bottom, so that the text is centred on its position instead of
    // standing on it.
    canvas->GetRect()->SetPivot(Vector2(0.5f));
    BringToFront(*canvas, SFX_CAMERA_OFFSET, TEXT_CANVAS_SORTING_ORDER);
    canvas->Owner()->Add<KeptOnScreen>();
    return canvas;
}
