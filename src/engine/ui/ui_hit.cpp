/*
 * Finds the graphic under a screen point. `UiHit::At` goes through the canvases and keeps the hit
 * from the one drawn last; within a canvas, `HitWalk` searches depth first, from the front
 * backwards, and stops at the first graphic that catches the pointer.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_dispatcher.h"

namespace engine {
namespace {

/// Walks one canvas from the top of its picture downwards.
struct HitWalk {
    // `tested` follows the nearest `HitTester` at or above the object. It starts out false, so a
    // canvas without one catches nothing.
    Ref<SceneObject> Find(const Transform& transform, CanvasGroup::Effect effect, bool tested) const {
        const UiParts parts(*transform.Owner());
        effect = effect.Through(parts.group);
        if (const Ref<HitTester> tester = transform.Find<HitTester>()) {
            tested = tester->IsEnabled();
        }
        // A point outside a mask rules out the whole subtree, not just this object.
        if (parts.mask && !transform.GetRect()->LocalRect().Contains(Local(transform))) {
            return {};
        }
        // Last child first, and children before their parent's own graphic: the reverse of the
        // drawing order.
        for (auto child = transform.Children().rbegin(); child != transform.Children().rend(); ++child) {
            if (UiParts::BelongsToParent(*(*child)->Owner())) {
                if (Ref<SceneObject> found = Find(**child, effect, tested)) {
                    return found;
                }
            }
        }
        const bool catches =
            tested && effect.catchesPointer && parts.graphic && parts.graphic->CatchesPointer();
        return catches && parts.graphic->Hits(Local(transform)) ? transform.Owner() : nullptr;
    }

    Vector2 Local(const Transform& transform) const {
        // Without a point on the plane, infinity stands in, which lies in no finite rectangle.
        return ScreenToLocal(transform, point, camera)
            .value_or(Vector2(std::numeric_limits<float>::infinity()));
    }

    Vector2 point;
    Ref<Camera> camera;
};

/// The greater is drawn later.
auto DrawingRank(const Canvas& canvas, const Ref<Camera>& camera) {
    const float distance = camera ? camera->WorldToViewport(canvas.GetTransform()->Position()).z : 0;
    // Compared from left to right: canvases without a camera beat all others, then camera order,
    // sorting order and nearness decide, and the serial breaks ties.
    return std::tuple(!camera, camera ? camera->order : 0, canvas.SortingOrder(), -distance, canvas.Serial());
}

}  // namespace

UiHit UiHit::At(Vector2 screenPoint) {
    UiHit best;
    const Canvas* bestCanvas = nullptr;
    for (const Ref<Drawable>& drawable : Drawable::All()) {
        if (&drawable->GetType() != &TypeOf<Canvas>()) {
            continue;
        }
        const auto& canvas = static_cast<const Canvas&>(*drawable);
        const Ref<Camera> view = canvas.ViewCamera();
        // Canvases ranked below the best hit are skipped. One that ranks higher but has no hit
        // leaves the best as it is, so the pointer passes through its gaps.
        if (!canvas.IsDrawnBy(view.Get()) || (view && !view->PixelRect().Contains(screenPoint)) ||
            (bestCanvas && DrawingRank(canvas, view) < DrawingRank(*bestCanvas, best.camera))) {
            continue;
        }
        const Transform& top = *canvas.GetTransform();
        if (const auto found =
                HitWalk{screenPoint, view}.Find(top, CanvasGroup::EffectOn(top.Parent()), false)) {
            best = {found, ScreenToPlane(*found->GetTransform(), screenPoint, view).value_or(Vector3()),
                    view};
            bestCanvas = &canvas;
        }
    }
    return best;
}

}  // namespace engine
