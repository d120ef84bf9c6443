#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite in the world. A "_MainTex" in its material or property block replaces the sprite's picture.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

private:
    Ref<Sprite> sprite;
    Color color = Color::White();
};

}  // namespace engine
