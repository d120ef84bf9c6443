#pragma once

#include "engine/scene/rect_transform.h"
#include "framework/core/prelude.h"

namespace UI_Helper {

/// Gives the object's rectangle the anchors, offsets and anchored position of `source`.
void ApplyRectTransformOnSceneObject(const Ref<SceneObject>& object, const Ref<RectTransform>& source);

template <class T>
Ref<T> PopUITemplateWithAnchors(const Ref<T>& source, const Ref<Transform>& parent) {
    const Ref<T> copy = Instantiate(source, parent, Keep::Local);
    ApplyRectTransformOnSceneObject(copy->Owner(), source->GetRect());
    return copy;
}

}  // namespace UI_Helper
