#pragma once

#include "engine/ui/layout.h"
#include "framework/core/prelude.h"

/// Sizes its rectangle to its content, within bounds.
class EnhancedContentSizeFitter : public LayoutComponent {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Describe(Type<EnhancedContentSizeFitter>& type);

    FitMode horizontalFit() const { return m_HorizontalFit; }
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetHorizontalFit(FitMode mode);
    void SetVerticalFit(FitMode mode);
    void SetDirty();

protected:
    void SetLayout(int axis) override;
    void OnDisable() override;

private:
    const Ref<RectTransform>& rectTransform();
    Vector2 Bounded(Vector2 size) const;

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    Vector2Int minSize;  ///< Of the size delta, like `maxSize`; 0 or less is no bound.
    Vector2Int maxSize;
    Ref<RectTransform> m_Rect;
};
