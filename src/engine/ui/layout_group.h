#pragma once

#include "engine/core/text_anchor.h"
#include "engine/ui/layout.h"

namespace engine {

/// Arranges its active children in the order of the hierarchy, from the top left. A row or a column among
/// them with nothing shown in it is left out as a hidden child is, and takes no room and no gap.
class LayoutGroup : public LayoutComponent, public LayoutSource {
public:
    static void Describe(Type<LayoutGroup>& type);

    bool ArrangesChildren() const override { return true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { Layout::MarkDirty(*this); }

    std::vector<Ref<RectTransform>> ArrangedChildren() const;
    static bool ShowsNothing(const Transform& child);
    float PaddingAlong(int axis) const { return padding[axis] + padding[axis + 2]; }
    /// 0 for left or top, 1 for right or bottom.
    float AlignmentAlong(int axis) const;
    /// Where something of that size begins when it is aligned within the padding.
    float StartOf(int axis, float size) const;
    /// `start` is from the left or top edge.
    static void Place(RectTransform& child, int axis, float start, float size);

private:
    /// Children tell nobody when they are switched or resized, so each group looks once a frame.
    static void WatchChildren();
    size_t ChildrenSignature() const;

    static const bool watching;

    Vector4 padding;  ///< Left, bottom, right, top.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    size_t signature = 0;
};

/// A row or a column. Unless it controls their sizes, children keep their own.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    Wish WishAlong(int axis) const override;
    void SetReversed(bool value);

protected:
    explicit LinearLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}

    void SetLayout(int axis) override;

private:
    Wish WishOfChild(const RectTransform& child, int axis) const;
    bool Controls(int axis) const { return axis == 0 ? controlWidth : controlHeight; }

    int mainAxis;
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;  ///< Children share the width that is left over.
    bool expandHeight = false;
    bool reversed = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Rows of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    Wish WishAlong(int axis) const override;

protected:
    void SetLayout(int axis) override;

private:
    /// Columns and rows.
    Vector2Int Counts() const;
    float ExtentAlong(int axis) const;

    Vector2 cellSize{100};
    Vector2 spacing;
    int columns = 0;  ///< 0 for as many as fit.
};

}  // namespace engine
