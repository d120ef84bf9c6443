/*
 * Finds where a pointable can be tapped by probing its hitboxes until the pointer manager itself
 * picks it, and adds the pointables reached this way to the shared list of tappables.
 */
#include "hitboxes.h"

#include "engine/render/camera.h"
#include "framework/services/pointer/pointable.h"
#include "framework/services/pointer/pointer_manager.h"
#include "targets.h"

std::optional<Vector2> TapPointOf(const Ref<Pointable>& pointable) {
    if (!pointable || !PointerManager::Exists()) {
        return std::nullopt;
    }
    // The middle first, then round it, where another hitbox covers that.
    constexpr float kFractions[] = {0.5f, 0.2f, 0.8f};
    for (const Rect& box : pointable->WorldSpaceHitboxes()) {
        for (float y : kFractions) {
            for (float x : kFractions) {
                // A box from (10, 20) of size (100, 50) is probed first at (60, 45), then at (30,
                // 45) and (90, 45), before the rows at 30 and 60.
                const Vector2 point = box.Min() + box.Size() * Vector2(x, y);
                if (PointerManager::PointableAt(point) == pointable) {
                    return PointerManager::Instance()->myCamera->WorldToScreen({point, 0});
                }
            }
        }
    }
    return std::nullopt;
}

static const bool added = AddTappables([](std::vector<Tappable>& found) {
    if (!PointerManager::Exists() || PointerManager::Instance()->IsBlocked()) {
        return;
    }
    for (const Ref<Pointable>& pointable : PointerManager::pointableObjects()) {
        const std::optional<Vector2> point = TapPointOf(pointable);
        // One entry per object, even if it was already in the list.
        if (point && std::ranges::count(found, pointable->Owner(), &Tappable::object) == 0) {
            found.push_back({pointable->DebugPath(), *point, pointable->Owner()});
        }
    }
});
