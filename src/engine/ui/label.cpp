/*
 * Measures and draws a text for the layout and the canvas.
 */
#include "engine/ui/label.h"

#include "engine/data/describe.h"

namespace engine {

void Label::Describe(Type<Label>& type) {
    DescribeText(type);
}
REGISTER_TYPE(Label);

// The height is measured at the present width, so widths must be set first.
Wish Label::WishAlong(int axis) const {
    return {.minimum = 0,
            .preferred = axis == 0 ? MeasureEveryForm().x : MeasureEveryForm(LocalRect().width).y};
}

void Label::Draw(Painter& painter, Color drawn) {
    DrawText(painter, GetTransform()->WorldMatrix(), Look{*GetMaterial()}.Tint(drawn));
}

}  // namespace engine
