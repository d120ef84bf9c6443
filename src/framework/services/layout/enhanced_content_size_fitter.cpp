/*
 * Gives a rectangle the minimum or preferred size of its content and then clamps it. SetLayout
 * sizes one axis per call from Layout::WishOf, while Bounded clamps both axes of the size delta.
 * The setters ask for a new layout through SetDirty when the mode has changed.
 */
#include "framework/services/layout/enhanced_content_size_fitter.h"

#include "engine/data/describe.h"

void EnhancedContentSizeFitter::Describe(Type<EnhancedContentSizeFitter>& type) {
    type.Field("m_HorizontalFit", &EnhancedContentSizeFitter::m_HorizontalFit);
    type.Field("m_VerticalFit", &EnhancedContentSizeFitter::m_VerticalFit);
    type.Field("minSize", &EnhancedContentSizeFitter::minSize);
    type.Field("maxSize", &EnhancedContentSizeFitter::maxSize);
}
REGISTER_TYPE(EnhancedContentSizeFitter);
REGISTER_ENUM(EnhancedContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize);

const Ref<RectTransform>& EnhancedContentSizeFitter::rectTransform() {
    if (!m_Rect) {
        m_Rect = GetRect();
    }
    return m_Rect;
}

void EnhancedContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (std::exchange(m_HorizontalFit, mode) != mode) {
        SetDirty();
    }
}

void EnhancedContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (std::exchange(m_VerticalFit, mode) != mode) {
        SetDirty();
    }
}

void EnhancedContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) {
        Layout::MarkDirty(*this);
    }
}

void EnhancedContentSizeFitter::OnDisable() {
    // Goes round SetDirty, whose test for an active and enabled component could drop the request
    // here.
    Layout::MarkDirty(*this);
}

void EnhancedContentSizeFitter::SetLayout(int axis) {
    RectTransform& rect = *rectTransform();
    if (const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit; mode != FitMode::Unconstrained) {
        const Wish wish = Layout::WishOf(*this, axis);
        SetSizeAlong(rect, axis, mode == FitMode::MinSize ? wish.minimum : wish.preferred);
    }
    // Runs for an unconstrained axis too, so the bounds hold even where the content does not set
    // the size.
    rect.SetSizeDelta(Bounded(rect.SizeDelta()));
}

Vector2 EnhancedContentSizeFitter::Bounded(Vector2 size) const {
    for (int axis : {0, 1}) {
        if (minSize[axis] > 0) {
            size[axis] = std::max(size[axis], static_cast<float>(minSize[axis]));
        }
        // Applied last, so the maximum wins: with a minimum of 100 and a maximum of 80, a size of
        // 50 becomes 100 and then 80.
        if (maxSize[axis] > 0) {
            size[axis] = std::min(size[axis], static_cast<float>(maxSize[axis]));
        }
    }
    return size;
}
