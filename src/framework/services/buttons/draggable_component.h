#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Graphic;
}  // namespace engine

/// Lets the player drag a UI item, by the point at which it was taken.
class DraggableComponent : public QXFComponent, public DragHandler {
public:
    static void Describe(Type<DraggableComponent>& type);

    /// While it is not, the pointer passes through its graphic.
    void SetDraggable(bool draggable);

    void OnDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

private:
    Vector3 DragPosition(const PointerEvent& event);

    Ref<RectTransform> draggingPlane;  ///< Of what the pointer was last over.
    Vector3 offsetDrag;
    Ref<Graphic> graphic;
};
