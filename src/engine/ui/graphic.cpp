/*
 * Gathers what a canvas needs to draw an object: its graphic, mask and group, and whether it is
 * drawn along with its parent. UiParts looks these up afresh for each object, and DrawShape gives
 * the painter the area a mask lets through.
 */
#include "engine/ui/graphic.h"

#include "engine/data/describe.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color);
    type.Field("material", &Graphic::material);
    type.Field("catchesPointer", &Graphic::catchesPointer);
}
REGISTER_TYPE(Graphic);

Rect Graphic::LocalRect() const {
    const Ref<RectTransform> rect = GetRect();
    return rect ? rect->LocalRect() : Rect();
}

void Mask::Describe(Type<Mask>& type) {
    type.Field("showGraphic", &Mask::showGraphic);
}
REGISTER_TYPE(Mask);

void Mask::DrawShape(Painter& painter, Graphic* graphic) const {
    // A plain Graphic draws nothing and would leave an empty mask, so it gets the full rectangle,
    // as an object without a graphic does.
    if (graphic && &graphic->GetType() != &TypeOf<Graphic>()) {
        graphic->Draw(painter, Color::White());
    } else {
        painter.DrawQuad(GetRect()->WorldCorners(), AtlasSlot::White(), Premultiplied(Color::White()));
    }
}

UiParts::UiParts(const SceneObject& object) {
    // Skips the first component, so the object must have at least one.
    for (const Ref<Component>& component : std::span(object.Components()).subspan(1)) {
        const TypeInfo& type = component->GetType();
        if (!component->IsEnabled()) {
            continue;
        }
        if (&type == &TypeOf<Mask>()) {
            mask = static_cast<Mask*>(component.Get());
        } else if (&type == &TypeOf<CanvasGroup>()) {
            // Masks and groups are matched by exact type, graphics by any derived type; of several
            // graphics the first enabled one counts.
            group = static_cast<CanvasGroup*>(component.Get());
        } else if (!graphic && type.IsA<Graphic>()) {
            graphic = static_cast<Graphic*>(component.Get());
        }
    }
}

bool UiParts::BelongsToParent(const SceneObject& object) {
    if (!object.IsActive()) {
        return false;
    }
    const Ref<Canvas> canvas = object.Find<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->overrideSorting);
}

}  // namespace engine
