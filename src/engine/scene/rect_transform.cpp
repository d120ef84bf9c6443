/*
 * Works out a rectangle's local position and extent from its parent's rectangle, and passes
 * changes of extent down to the children. The setters store their values as given and then run
 * FollowParent, which does the calculation. Mirroring comes in through Applied, so the stored
 * fields stay in left-to-right terms. SetLocalPosition goes the other way, from a position back to
 * the stored field. A change of reading direction can move things without resizing them, so
 * PlaceAgainBelow walks the whole hierarchy for it.
 */
#include "engine/scene/rect_transform.h"

#include "engine/data/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

bool RectTransform::rightToLeft = false;

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition);
    type.Field("sizeDelta", &RectTransform::sizeDelta);
}
REGISTER_TYPE(RectTransform);

void RectTransform::SetRightToLeft(bool value) {
    if (std::exchange(rightToLeft, value) == value) {
        return;
    }
    std::vector<Ref<Scene>> scenes = Scenes::All();
    scenes.push_back(Scenes::Kept());
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<SceneObject>& root : scene ? scene->Roots() : std::vector<Ref<SceneObject>>()) {
            PlaceAgainBelow(*root->GetTransform());
        }
    }
}

// Goes from the top down, because a child is placed from its parent's finished rectangle.
// Transforms that are no rectangles are passed through, so rectangles below them are reached too.
void RectTransform::PlaceAgainBelow(Transform& transform) {
    if (const Ref<RectTransform> rect = transform.GetRect()) {
        rect->FollowParent();
        // One that stands where it stood may still turn the other way.
        rect->Invalidate();
    }
    // A rectangle whose size stays the same does not place its children again.
    for (size_t i = 0; i < transform.Children().size(); ++i) {
        PlaceAgainBelow(*transform.Children()[i]);
    }
}

bool RectTransform::IsMirrored() const {
    if (!rightToLeft || keepsLeftToRight || !Parent() || !Parent()->GetRect()) {
        return false;
    }
    // The nearest keeper above decides: one that keeps only its own place mirrors what lies inside it.
    for (Ref<Transform> above = Parent(); above; above = above->Parent()) {
        if (const Ref<RectTransform> rect = above->GetRect(); rect && rect->keepsLeftToRight) {
            return !rect->keepsContentLeftToRight;
        }
    }
    return true;
}

void RectTransform::SetKeepsLeftToRight(bool value, bool withContent) {
    // `withContent` counts only while `value` is true. In a left-to-right language the flags are
    // merely stored, since IsMirrored does not get as far as reading them.
    const bool changed = keepsLeftToRight != value || (value && keepsContentLeftToRight != withContent);
    keepsLeftToRight = value;
    keepsContentLeftToRight = withContent;
    if (changed && rightToLeft) {
        PlaceAgainBelow(*this);
    }
}

Quaternion RectTransform::AsPlaced(Quaternion given) const {
    // Its mirror image across the vertical: a quarter turn to the right becomes one to the left.
    return IsMirrored() ? Quaternion(given.w, given.x, -given.y, -given.z) : given;
}

RectTransform::Placing RectTransform::Applied() const {
    if (!IsMirrored()) {
        return {anchorMin, anchorMax, pivot, anchoredPosition};
    }
    // The two anchors trade places across x, which keeps the minimum below the maximum: 0 to 0.25
    // becomes 0.75 to 1. A pivot of 0.2 becomes 0.8, and a position of 10 becomes -10.
    return {{1 - anchorMax.x, anchorMin.y},
            {1 - anchorMin.x, anchorMax.y},
            {1 - pivot.x, pivot.y},
            {-anchoredPosition.x, anchoredPosition.y}};
}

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
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a width of 150 needs a delta of
    // -50. Mirroring leaves that span as it is, so the stored anchors serve.
    SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // Offsets of 10 and 110 with a pivot of 0.5 give a delta of 100 and a position of 60, from
    // which OffsetMin reads 60 - 50 = 10 again.
    anchoredPosition = min + sizeDelta * pivot;
    FollowParent();
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The reverse of FollowParent: with the anchor point at 200, a local x of 230 is stored as 30,
    // or as -30 when mirrored. The extent does not depend on the position, so nothing needs
    // fitting again.
    anchoredPosition = Vector2(position) - AnchorPointIn(ParentRect(), Applied());
    if (IsMirrored()) {
        anchoredPosition.x = -anchoredPosition.x;
    }
    Transform::SetLocalPosition(position);
}

void RectTransform::OnFieldsChanged() {
    Transform::OnFieldsChanged();
    FollowParent();
}

void RectTransform::FollowParent() {
    const Rect parentRect = ParentRect();
    const Placing placing = Applied();
    // The base class's setter is named outright, since the override here would work the anchored
    // position out again. Depth is no part of the layout and stays.
    Transform::SetLocalPosition({AnchorPointIn(parentRect, placing) + placing.position, LocalPosition().z});
    const Vector2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    // Measured from the pivot: a size of 100 by 40 with a pivot of (0.5, 0) gives a corner at
    // (-50, 0).
    const Rect fitted{-size.x * placing.pivot.x, -size.y * placing.pivot.y, size.x, size.y};
    // Children depend on this rectangle and not on where it stands, so a mere move ends here.
    if (std::exchange(rect, fitted) == fitted) {
        return;
    }
    // Life and list are looked at again before each child, so the loop ends if placing one
    // destroys this object or shortens the list.
    for (size_t i = 0; IsAlive() && i < children.size(); ++i) {
        children[i]->FollowParent();
    }
    World::NotifyRectChanged(this);
}

Rect RectTransform::ParentRect() const {
    const Ref<RectTransform> above = Parent() ? Parent()->GetRect() : nullptr;
    return above ? above->rect : Rect();
}

Vector2 RectTransform::AnchorPointIn(const Rect& parentRect, const Placing& placing) {
    // With a parent from -200 and 400 wide, anchors 0.25 and 0.75 and a pivot of 0.5, this is -200
    // + 400 * 0.5 = 0.
    return parentRect.Min() +
           parentRect.Size() * (placing.anchorMin + (placing.anchorMax - placing.anchorMin) * placing.pivot);
}

}  // namespace engine
