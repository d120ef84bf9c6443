#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

/// The badge that shows an item button's count. The content hangs it on its button's own picture, so that it
/// reads as the count of that thing and not as a mark on the counter it stands on.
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
