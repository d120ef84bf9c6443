#pragma once

#include <array>

#include "engine/scene/transform.h"

namespace engine {

/// A rectangle anchored in its parent's rectangle (a point, if the parent has none). Anchors and pivot are
/// fractions from the bottom left. Its rectangle and local position are always up to date.
///
/// In a right-to-left language each rectangle stands where its mirror image would, across its parent's
/// rectangle, and one turned in the screen's plane turns the other way, while its anchors, pivot, position
/// and rotation read as they were given. Pictures are not flipped.
class RectTransform : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    static bool RightToLeft() { return rightToLeft; }
    /// Places every rectangle again, on the side that the language reads from.
    static void SetRightToLeft(bool value);
    /// Whether it stands mirrored: in a right-to-left language, inside a parent's rectangle, and neither it
    /// nor anything above it keeps the places that it was given.
    bool IsMirrored() const;
    /// For what must read from the left in every language: a map, a dial, a row of digits. With
    /// `withContent` false it keeps only its own place, and what lies inside it is mirrored within it again:
    /// a panel that stands beside a figure of the room, whose rows of buttons read in the language's order.
    void SetKeepsLeftToRight(bool value, bool withContent = true);

    /// In its own space, whose origin is the pivot.
    const Rect& LocalRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    /// Of the pivot, from the matching point between the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    /// The size beyond that of the anchors' rectangle.
    Vector2 SizeDelta() const { return sizeDelta; }
    /// Of the bottom left corner from the lower anchor, and of the top right one from the upper anchor.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }

    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, anchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(anchorMin, max); }
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);
    /// Sets the size delta that gives this size with the present anchors.
    void SetSize(Vector2 size);
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(OffsetMin(), max); }
    void SetLocalPosition(Vector3 position) override;

protected:
    void OnFieldsChanged() override;
    void FollowParent() override;
    Quaternion AsPlaced(Quaternion given) const override;

private:
    /// Anchors, pivot and position as they apply on the side that it stands.
    struct Placing {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 position;
    };

    static void PlaceAgainBelow(Transform& transform);
    Placing Applied() const;
    Rect ParentRect() const;
    static Vector2 AnchorPointIn(const Rect& parentRect, const Placing& placing);

    static bool rightToLeft;

    bool keepsLeftToRight = false;
    bool keepsContentLeftToRight = true;  ///< Read only while `keepsLeftToRight`.

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100};
    Rect rect{-50, -50, 100, 100};
};

}  // namespace engine
