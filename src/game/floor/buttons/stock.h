#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

/// The badge that shows an item button's count.
class Stock : public QXFComponent {
public:
    static void Describe(Type<Stock>& type);

    void SetQuantity(int count);
    /// The text is drawn one above it.
    void SetSortingOrder(int order);

private:
    Ref<TextRenderer> countText;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Sprite> spriteForFilled;
    Ref<Sprite> spriteForEmpty;
};
