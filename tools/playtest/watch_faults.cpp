/*
 * Stateless helpers that shrink a rectangle by scripted margins, measure an object's extent on
 * screen and turn fault counts into report text.
 */
#include "watch_faults.h"

#include "engine/core/format.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

using namespace engine;

Rect InsetBy(const Rect& rect, const Line& line, size_t first) {
    const float left = line.Number(first);
    const float bottom = line.Number(first + 1);
    const float right = line.Number(first + 2);
    const float top = line.Number(first + 3);
    // Width loses both side margins because x has already moved: 100 wide with 10 and 20 leaves
    // 70.
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - bottom - top};
}

std::optional<Bounds> DrawnOnScreen(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    if (!canvas || !object.GetRect()) {
        return std::nullopt;
    }
    std::optional<Bounds> drawn;
    for (const Vector3& corner : object.GetRect()->WorldCorners()) {
        const Vector3 point(canvas->WorldToScreen(corner), 0);
        // Seeding with the first corner keeps the screen's origin from being wrongly included.
        if (!drawn) {
            drawn = Bounds{point, point};
        }
        drawn->Encapsulate(point);
    }
    return drawn;
}

FaultTally Tally(const std::map<std::string, int>& faults) {
    FaultTally tally;
    for (const auto& [fault, count] : faults) {
        tally.listed += Format("\n  {} frames: {}", count, fault);
        // Sums over faults: counts 3 and 2 give 5; an empty map leaves 0.
        tally.frames += count;
    }
    return tally;
}
