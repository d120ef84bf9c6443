#pragma once

#include "engine/scene/rect_transform.h"

namespace engine {

/// How much room something wants along one axis. A negative number says nothing.
struct Wish {
    float minimum = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its share of the room that is left over.
};

/// A component that wants room. Axis 0 is the width; heights are asked for once the widths are set.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    virtual Wish WishAlong(int axis) const = 0;
};

/// A component that sizes its own rectangle, or arranges its children. It calls `Layout::MarkDirty` when it
/// is enabled, and when it or its rectangle changes.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Those that do run after those that size the rectangle itself.
    virtual bool ArrangesChildren() const { return false; }
};

/// The layout pass, after the late updates. It redoes only what was marked.
class Layout {
public:
    /// To be called when the wishes of something on `element` change.
    static void MarkDirty(const SceneElement& element);
    /// Redoes everything that is marked, at once.
    static void Update();
    static void Rebuild(const Ref<RectTransform>& root);
    /// What an object's enabled components want together; never negative. A `LayoutElement` has the last
    /// word.
    static Wish WishOf(const SceneElement& element, int axis);
};

/// Overrides what its object wants of a layout.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    Wish WishAlong(int axis) const { return {minimum[axis], preferred[axis], flexible[axis]}; }
    bool IsIgnored() const { return ignored && IsEnabled(); }
    void SetPreferred(Vector2 size);

protected:
    void OnEnable() override { Layout::MarkDirty(*this); }
    void OnDisable() override { Layout::MarkDirty(*this); }
    void OnFieldsChanged() override { Layout::MarkDirty(*this); }

private:
    Vector2 minimum{-1};
    Vector2 preferred{-1};
    Vector2 flexible{-1};
    bool ignored = false;
};

/// Keeps its object, and all below it, where they were placed, in a right-to-left language too: a map whose
/// places are drawn on it, a dial, a row of digits. With `onlyItsPlace`, only the object keeps its place, and
/// what it holds is mirrored within it.
class KeepLeftToRight : public Component {
public:
    static void Describe(Type<KeepLeftToRight>& type);

protected:
    void OnLoaded() override;

private:
    bool onlyItsPlace = false;
};

/// The base of controllers that are redone whenever their rectangle changes.
class LayoutComponent : public Component, public LayoutController {
public:
    void SetLayoutHorizontal() override { SetLayout(0); }
    void SetLayoutVertical() override { SetLayout(1); }

protected:
    virtual void SetLayout(int axis) = 0;
    void OnEnable() override { Layout::MarkDirty(*this); }
    void OnRectChanged() override { Layout::MarkDirty(*this); }
    void OnFieldsChanged() override { Layout::MarkDirty(*this); }
};

/// Sizes its rectangle to what its object wants. `Grow` keeps the size that the rectangle was first laid out
/// at (or `least`, where it is set) as its least, and grows it to what its content prefers, never beyond its
/// parent or `most`: a panel or a ribbon that holds a longer text in one language grows before the text
/// shrinks, and one given a smaller `least` closes up round a short one.
class ContentSizeFitter : public LayoutComponent {
public:
    enum class Fit { Unconstrained, Minimum, Preferred, Grow };

    static void Describe(Type<ContentSizeFitter>& type);

    void SetFits(Fit alongX, Fit alongY);

protected:
    void SetLayout(int axis) override;

private:
    Fit horizontal = Fit::Unconstrained;
    Fit vertical = Fit::Unconstrained;
    /// For `Grow`, along each axis; 0 for no bound but the parent's size, and below 0 for the parent's size
    /// less that much, as a ribbon keeps clear of the close buttons in its panel's corners.
    Vector2 most;
    Vector2 leastGiven;               ///< For `Grow`, along each axis; 0 for its size when first laid out.
    std::optional<Vector2> leastNow;  ///< For `Grow`: `leastGiven`, or its size when first laid out.
};

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter : public LayoutComponent {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopParent };

    static void Describe(Type<AspectFitter>& type);

    float Ratio() const { return ratio; }
    void SetRatio(float value);
    void SetMode(Mode value);

protected:
    void SetLayout(int axis) override;

private:
    Mode mode = Mode::FitInParent;
    float ratio = 1;
};

/// Sets one side of a rectangle, whatever its anchors.
void SetSizeAlong(RectTransform& rect, int axis, float size);

}  // namespace engine
