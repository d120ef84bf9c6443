#include "engine/scene/rect_transform.h"

#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace engine {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition);
    type.Field("sizeDelta", &RectTransform::sizeDelta);
}
REGISTER_TYPE(RectTransform);

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {ToWorld({min, 0}), ToWorld({min.x, max.y, 0}), ToWorld({max, 0}), ToWorld({max.x, min.y, 0})};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    FollowParent();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    FollowParent();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition = position;
    FollowParent();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDelta = size;
    FollowParent();
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    FollowParent();
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition = Vector2(position) - AnchorPointIn(ParentRect());
    Transform::SetLocalPosition(position);
}

void RectTransform::OnFieldsChanged() {
    Transform::OnFieldsChanged();
    FollowParent();
}

void RectTransform::FollowParent() {
    const Rect parentRect = ParentRect();
    Transform::SetLocalPosition({AnchorPointIn(parentRect) + anchoredPosition, LocalPosition().z});
    const Vector2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect fitted{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    if (std::exchange(rect, fitted) == fitted) {
        return;
    }
    for (size_t i = 0; IsAlive() && i < children.size(); ++i) {
        children[i]->FollowParent();
    }
    World::NotifyRectChanged(this);
}

Rect RectTransform::ParentRect() const {
    const Ref<RectTransform> above = Parent() ? Parent()->GetRect() : nullptr;
    return above ? above->rect : Rect();
}

Vector2 RectTransform::AnchorPointIn(const Rect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace engine
