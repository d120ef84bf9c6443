#pragma once

#include "engine/render/material.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace engine {

class CanvasGroup;
class Painter;

/// Something that a canvas draws in its object's rectangle, and that the pointer can hit. This class itself
/// draws nothing. An object has one graphic at most.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// A second factor of the colour, for buttons and cross-fades.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    Color DrawnColor() const { return color * tint; }

    /// It is shared: copy it before changing it for one graphic.
    const Ref<Material>& GetMaterial() const { return material ? material : Material::Default(); }
    /// Empty for the default one.
    void SetMaterial(Ref<Material> value) { material = std::move(value); }

    bool CatchesPointer() const { return catchesPointer; }
    void SetCatchesPointer(bool value) { catchesPointer = value; }
    virtual bool Hits(Vector2 localPoint) const { return LocalRect().Contains(localPoint); }

    /// `drawn` has the tint and the groups' alpha in it.
    virtual void Draw(Painter& /*painter*/, Color /*drawn*/) {}

protected:
    Rect LocalRect() const;

private:
    Color color = Color::White();
    Color tint = Color::White();
    Ref<Material> material;
    bool catchesPointer = true;
};

/// Confines what is below it to the shape of its object's graphic, or to its rectangle if there is none.
class Mask : public Component {
public:
    static void Describe(Type<Mask>& type);

    void DrawShape(Painter& painter, Graphic* graphic) const;

    bool showGraphic = true;
};

/// The enabled components of one object that a walk through a canvas looks at. Valid until game code runs.
struct UiParts {
    explicit UiParts(const SceneObject& object);

    /// Whether the canvas above it draws it: it is active, and has no canvas that is disabled or sorts
    /// itself.
    static bool BelongsToParent(const SceneObject& object);

    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* group = nullptr;
};

}  // namespace engine
