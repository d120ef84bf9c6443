/*
 * Sets a local scale from the ratio between a source rectangle's size and its own size delta.
 * CalculateScale does the work, whether it is reached from a late update, at the end of a frame or
 * by a direct call.
 */
#include "framework/services/layout/rect_transform_scaler.h"

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"

void RectTransformScaler::Describe(Type<RectTransformScaler>& type) {
    type.Field("sourceRectTransform", &RectTransformScaler::sourceRectTransform);
    type.Field("scaleFactor", &RectTransformScaler::scaleFactor);
    type.Field("uniformScale", &RectTransformScaler::uniformScale);
    type.Field("fit", &RectTransformScaler::fit);
    type.Field("executeInUpdate", &RectTransformScaler::executeInUpdate);
    type.Method("CalculateScale", &RectTransformScaler::CalculateScale);
    type.Method("CalculateScaleNextFrame", &RectTransformScaler::CalculateScaleNextFrame);
}
REGISTER_TYPE(RectTransformScaler);
REGISTER_ENUM(RectTransformScaler::Fit, In, Out);

const Ref<RectTransform>& RectTransformScaler::rectTransform() {
    if (!_rectTransform) {
        _rectTransform = GetRect();
    }
    return _rectTransform;
}

void RectTransformScaler::OnLateUpdate() {
    if (sourceRectTransform && executeInUpdate) {
        CalculateScale();
    }
}

// Needs a source, which OnLateUpdate tests before it calls.
void RectTransformScaler::CalculateScale() {
    const Vector2 ownSize = rectTransform()->SizeDelta();
    if (ownSize.x == 0 || ownSize.y == 0) {
        return;
    }
    Vector2 scale = sourceRectTransform->Size() / ownSize;
    // A source of 200 by 100 over an own size of 100 by 100 gives 2 and 1; Fit::In then uses 1 on
    // both axes, and Fit::Out uses 2.
    if (uniformScale) {
        CompareScale(scale.x, scale.y);
        scale.y = scale.x;
    }
    // The factor comes in after the choice, so unequal factors still stretch a uniform scale.
    rectTransform()->SetLocalScale({scale * scaleFactor, 1});
}

void RectTransformScaler::CalculateScaleNextFrame() {
    // On an inactive owner the request is dropped, not put off.
    if (Owner()->IsActive()) {
        StartRoutine(CalculateAtEndOfFrame());
    }
}

Routine RectTransformScaler::CalculateAtEndOfFrame() {
    co_await EndOfFrame();
    CalculateScale();
}

void RectTransformScaler::CompareScale(float& a, float b) const {
    a = fit == Fit::In ? std::min(a, b) : std::max(a, b);
}
