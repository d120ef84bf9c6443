#pragma once

#include "framework/core/prelude.h"

/// Scales its rectangle so that it fits inside another, or covers it.
class RectTransformScaler : public Component {
public:
    enum class Fit { In, Out };

    static void Describe(Type<RectTransformScaler>& type);

    /// Leaves the scale as it is while its own size delta is zero on either axis.
    void CalculateScale();
    /// At the end of this frame, when the layout is done.
    void CalculateScaleNextFrame();
    /// Makes `a` the smaller of the two for `Fit::In`, and the larger for `Fit::Out`.
    void CompareScale(float& a, float b) const;

protected:
    void OnLateUpdate() override;

private:
    const Ref<RectTransform>& rectTransform();
    Routine CalculateAtEndOfFrame();

    Ref<RectTransform> _rectTransform;
    Ref<RectTransform> sourceRectTransform;
    Vector2 scaleFactor{1};
    bool uniformScale = false;
    Fit fit = Fit::In;
    bool executeInUpdate = true;
};
