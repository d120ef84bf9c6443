/*
 * Helpers that search, change and destroy parts of the transform tree, and that measure, place and
 * draw UI rectangles. Loops that run foreign code or destroy objects go over a copy of the child
 * list, because the real list may change meanwhile. Pointer tests turn the pointer into a world
 * point first and then into the rectangle's own space. The functions keep no state of their own;
 * results are written straight to the transform.
 */
#include "framework/core/extensions/transform_extensions.h"

#include "engine/core/debug_lines.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"

namespace {

/// A copy, which callbacks cannot change under a loop.
std::vector<Ref<Transform>> LastChildFirst(const Ref<Transform>& transform) {
    return {transform->Children().rbegin(), transform->Children().rend()};
}

// Takes the start of the pointer's ray and does not follow it to any depth, so x and y are what
// callers can rely on.
Vector3 PointerInWorld(const Ref<Camera>& cam) {
    return (cam ? cam : Camera::Main())->ScreenRay(Input::PointerPosition()).origin;
}

}  // namespace

namespace TransformExtensions {

std::string HierarchyPath(const Ref<Transform>& transform, bool slashAtStart) {
    return (slashAtStart ? "/" : "") + transform->DebugPath();
}

void Reset(const Ref<Transform>& transform) {
    ResetPositionAndRotation(transform);
    transform->SetLocalScale(Vector3(1));
}

void ResetPositionAndRotation(const Ref<Transform>& transform) {
    transform->SetLocalPosition(Vector3());
    transform->SetLocalRotation(Quaternion());
}

// Goes depth first, so a deep match under a later child beats a direct child that comes earlier.
// With children A and B, where B has a child A of its own, a search for "A" returns the one under
// B.
Ref<Transform> FindRecursive(const Ref<Transform>& transform, std::string_view name) {
    if (transform->Name() == name) {
        return transform;
    }
    for (const Ref<Transform>& child : LastChildFirst(transform)) {
        if (const Ref<Transform> found = FindRecursive(child, name)) {
            return found;
        }
    }
    return {};
}

void SetChildrenActive(const Ref<Transform>& transform, bool active) {
    // Activation can run callbacks that alter the children, hence the copy and the test of each
    // entry before use.
    for (const Ref<Transform>& child : std::vector(transform->Children())) {
        if (child) {
            child->Owner()->SetActive(active);
        }
    }
}

// Objects go at once, so destroying one child may already have taken another entry of the copy
// with it; the test skips such entries.
void DestroyImmediateAllChildren(const Ref<Transform>& transform) {
    for (const Ref<Transform>& child : LastChildFirst(transform)) {
        if (child) {
            DestroyNow(child->Owner());
        }
    }
}

void DestroyAllChildren(const Ref<Transform>& transform) {
    for (const Ref<Transform>& child : LastChildFirst(transform)) {
        Destroy(child->Owner());
    }
}

// The search covers inactive objects too.
void AddTagRecursively(const Ref<Transform>& transform, const std::string& tag) {
    for (const Ref<Transform>& each : transform->FindAllInChildren<Transform>(Search::All)) {
        each->Owner()->SetTag(tag);
    }
}

// Starts from the current position, so repeated calls close a fraction of the remaining gap: with
// `lerp` 0.5, going from 0 to 8 gives 4, 6, 7. The speed therefore depends on how often it is
// called.
Vector3 LerpTowardsPosition(const Ref<Transform>& transform, Vector3 targetPosition, float lerp) {
    const Vector3 position = Lerp(transform->Position(), targetPosition, lerp);
    transform->SetPosition(position);
    return position;
}

Quaternion LerpTowardsRotation(const Ref<Transform>& transform, Quaternion targetRotation, float lerp) {
    const Quaternion rotation = Slerp(transform->Rotation(), targetRotation, lerp);
    transform->SetRotation(rotation);
    return rotation;
}

Quaternion LerpTowardsRotation(const Ref<Transform>& transform, Vector3 targetRotation, float lerp) {
    return LerpTowardsRotation(transform, FromEuler(targetRotation), lerp);
}

// Works relative to the parent, so a turning parent does not disturb the interpolation.
Quaternion LerpTowardsLocalRotation(const Ref<Transform>& transform, Quaternion targetRotation, float lerp) {
    const Quaternion rotation = Slerp(transform->LocalRotation(), targetRotation, lerp);
    transform->SetLocalRotation(rotation);
    return rotation;
}

Quaternion LerpTowardsLocalRotation(const Ref<Transform>& transform, Vector3 targetRotation, float lerp) {
    return LerpTowardsLocalRotation(transform, FromEuler(targetRotation), lerp);
}

void PutAtMousePosition(const Ref<Transform>& t, const Ref<Camera>& cam) {
    t->SetPosition({Vector2(PointerInWorld(cam)), t->Position().z});
}

// Asks the parent first and looks at its own canvas only if nothing was found above, so an outer
// canvas wins over one nested in it. A parent that is not a rectangle ends the climb, even if
// there is a canvas further up.
Ref<Canvas> GetMainCanvas(const Ref<RectTransform>& rectTransform) {
    const auto parent = rectTransform->Parent().As<RectTransform>();
    const Ref<Canvas> above = parent ? GetMainCanvas(parent) : nullptr;
    return above ? above : rectTransform->Find<Canvas>();
}

// Testing in local space lets the rectangle be moved, turned or scaled without further arithmetic.
bool ContainsWorldPosition(const Ref<RectTransform>& rT, Vector3 worldPosition) {
    return rT->LocalRect().Contains(rT->ToLocal(worldPosition));
}

bool ContainsMouse(const Ref<RectTransform>& rT, const Ref<Camera>& cam) {
    return ContainsWorldPosition(rT, PointerInWorld(cam));
}

bool ScreenPositionIsInsideRectTransform(const Ref<RectTransform>& rectTransform, Vector2 screenPosition) {
    const Vector2 scale = rectTransform->LocalScale();
    const Vector2 size = rectTransform->Size();
    // The pivot is a fraction of the size, so this steps back from the pivot to the lower corner.
    // Anchored at (100, 50), with size (40, 20), pivot (0.5, 0.5) and scale 2, the corner is (60,
    // 30) and the area 80 by 40. Rotation is not considered.
    const Vector2 corner = rectTransform->AnchoredPosition() - scale * (size * rectTransform->Pivot());
    return Rect{corner.x, corner.y, size.x * scale.x, size.y * scale.y}.Contains(screenPosition);
}

void SetLeft(const Ref<RectTransform>& rt, float left) {
    rt->SetOffsetMin({left, rt->OffsetMin().y});
}

void SetBottom(const Ref<RectTransform>& rt, float bottom) {
    rt->SetOffsetMin({rt->OffsetMin().x, bottom});
}

// The upper offset grows outwards, so an inward margin of 10 is stored as -10; the same goes for
// the top.
void SetRight(const Ref<RectTransform>& rt, float right) {
    rt->SetOffsetMax({-right, rt->OffsetMax().y});
}

void SetTop(const Ref<RectTransform>& rt, float top) {
    rt->SetOffsetMax({rt->OffsetMax().x, -top});
}

// Reads the real size, whereas `SetWidth` writes the size delta, so the two need not agree while
// the anchors are apart.
float GetWidth(const Ref<RectTransform>& rt) {
    return rt->Size().x;
}

float GetHeight(const Ref<RectTransform>& rt) {
    return rt->Size().y;
}

void SetWidth(const Ref<RectTransform>& rt, float width) {
    rt->SetSizeDelta({width, rt->SizeDelta().y});
}

void SetHeight(const Ref<RectTransform>& rt, float height) {
    rt->SetSizeDelta({rt->SizeDelta().x, height});
}

}  // namespace TransformExtensions

namespace RectTransformExtensions {

// Two opposite corners describe the element fully only while its sides run along the axes.
Rect ConvertFromScreenUIOverlayToScreenCoordinates(const Ref<RectTransform>& uiElement) {
    const std::array<Vector3, 4> corners = uiElement->WorldCorners();
    return Rect::FromCorners(corners[0], corners[2]);
}

Vector2 GetCenterFromScreenUIOverlayToScreenCoordinates(const Ref<RectTransform>& uiElement) {
    return ConvertFromScreenUIOverlayToScreenCoordinates(uiElement).Center();
}

Rect TransformRect(const Ref<RectTransform>& myTransform, const Ref<Transform>& frame) {
    const std::array<Vector3, 4> corners = myTransform->WorldCorners();
    const auto inFrame = [&](Vector3 point) { return frame ? frame->ToLocal(point) : point; };
    // Starts as a point on the first corner, since an empty box at the origin would pull the
    // origin into the result. Growing it to the opposite corner also sorts the ends, so a frame
    // that mirrors the axes still yields min below max.
    Bounds box{inFrame(corners[0]), inFrame(corners[0])};
    box.Encapsulate(inFrame(corners[2]));
    return Rect::FromCorners(box.min, box.max);
}

void Draw(const Rect& rect, Color color, const Ref<Transform>& frame, float duration) {
    const auto inWorld = [&](float x, float y) {
        return frame ? frame->ToWorld({x, y, 0}) : Vector3(x, y, 0);
    };
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    // The corners go round the rectangle from its minimum, which the index pairs below depend on:
    // four sides, then the diagonals 0-2 and 3-1.
    const std::array corners{inWorld(min.x, min.y), inWorld(max.x, min.y), inWorld(max.x, max.y),
                             inWorld(min.x, max.y)};
    constexpr std::pair<int, int> kLines[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {3, 1}};
    for (const auto& [from, to] : kLines) {
        DebugLines::Draw(corners[from], corners[to], color, duration);
    }
}

}  // namespace RectTransformExtensions
