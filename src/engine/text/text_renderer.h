#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace engine {

/// A text in the world, sorted among sprites and figures. It is set in its object's rectangle; on a plain
/// transform it is aligned about the origin, and wraps only at line ends. Its font size is in local units.
class TextRenderer : public Renderer, public TextBlock {
public:
    static void Describe(Type<TextRenderer>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

protected:
    Rect TextArea() const override;

private:
    Color color = Color::White();
};

}  // namespace engine
