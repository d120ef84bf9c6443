/*
 * Moves an object along with the pointer, on the plane of the last thing hovered. OnBeginDrag
 * stores where the object was gripped, and DragPosition subtracts that for each OnDrag.
 */
#include "framework/services/buttons/draggable_component.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

void DraggableComponent::Describe(Type<DraggableComponent>& type) {
    type.Method("SetDraggable", &DraggableComponent::SetDraggable);
}
REGISTER_TYPE(DraggableComponent);

void DraggableComponent::SetDraggable(bool draggable) {
    SetEnabled(draggable);
    if (!graphic) {
        graphic = Find<Graphic>();
    }
    graphic->SetCatchesPointer(draggable);
}

void DraggableComponent::OnBeginDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Secondary) {
        return;
    }
    // DragPosition subtracts this, so the old grip must be cleared before measuring. Gripped at
    // 130, an object at 100 gets an offset of 30; a pointer at 150 then puts it at 120.
    offsetDrag = {};
    const Vector2 offset = DragPosition(event) - GetTransform()->Position();
    offsetDrag = {offset, 0};
}

void DraggableComponent::OnDrag(const PointerEvent& event) {
    GetTransform()->SetPosition(DragPosition(event));
}

Vector3 DraggableComponent::DragPosition(const PointerEvent& event) {
    if (event.hovered) {
        draggingPlane = event.hovered->GetRect();
    }
    const Vector3 own = GetTransform()->Position();
    const std::optional<Vector3> point =
        draggingPlane ? ScreenToPlane(*draggingPlane, event.position, event.pressCamera) : std::nullopt;
    // Without a plane or a hit the object stays put. Its own depth is always kept.
    return point ? Vector3(Vector2(*point - offsetDrag), own.z) : own;
}
