// What stands inside a gesture's gauge.
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/floor/gestures/base_gesture.h"
#include "serve.h"
#include "session.h"
#include "targets.h"

namespace {

/// The texts of the open gesture stand inside the ring of its gauge, where it shows one, and off its rim by
/// at least that share of the ring's radius.
void ExpectGestureTextsInsideRing(Session&, const Line& line) {
    const Ref<BaseGesture> gesture = OpenGesture();
    if (!gesture) {
        throw Failure("no gesture is open");
    }
    const Ref<RectTransform> rim =
        TransformExtensions::FindRecursive(gesture->GetTransform(), "Rim").As<RectTransform>();
    if (!rim || !rim->Owner()->IsActive()) {
        throw Failure("its gauge shows no ring");
    }
    const std::array<Vector3, 4> ring = rim->WorldCorners();
    const Vector2 middle = (Vector2(ring[0]) + Vector2(ring[2])) / 2.f;
    const float inside = std::abs(ring[2].x - ring[0].x) / 2 * (1 - line.Number(0));
    for (const Ref<Label>& label : gesture->Owner()->FindAllInChildren<Label>()) {
        if (!label->IsEnabled() || !IsShown(*label) || label->Text().empty()) {
            continue;
        }
        const Rect letters = label->Layout().Extent();
        for (const Vector2& corner : {Vector2(letters.x, letters.y), Vector2(letters.Max().x, letters.y),
                                      Vector2(letters.x, letters.Max().y), letters.Max()}) {
            const float reach = Length(Vector2(label->GetTransform()->ToWorld(Vector3(corner, 0))) - middle);
            if (reach > inside) {
                throw Failure(
                    Format("'{}' reaches {:.0f} pixels from the middle of a ring that leaves {:.0f}",
                           label->Text(), reach, inside));
            }
        }
    }
}

const bool added = AddVerb("expect gesture texts inside ring SHARE", ExpectGestureTextsInsideRing);

}  // namespace
