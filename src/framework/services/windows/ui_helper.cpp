/*
 * Copies layout onto an object's rectangle in a fixed order, anchors, offsets, then anchored
 * position, so the position has the last word.
 */
#include "framework/services/windows/ui_helper.h"

void UI_Helper::ApplyRectTransformOnSceneObject(const Ref<SceneObject>& object,
                                                const Ref<RectTransform>& source) {
    RectTransform& rect = *object->GetRect();
    rect.SetAnchorMin(source->AnchorMin());
    rect.SetAnchorMax(source->AnchorMax());
    rect.SetOffsetMax(source->OffsetMax());
    rect.SetOffsetMin(source->OffsetMin());
    rect.SetAnchoredPosition(source->AnchoredPosition());
}
