#include "engine/ui/label.h"

#include "engine/data/describe.h"
#include "engine/text/unicode.h"

namespace engine {

void Label::Describe(Type<Label>& type) {
    DescribeText(type);
}
REGISTER_TYPE(Label);

Wish Label::WishAlong(int axis) const {
    return {.minimum = 0, .preferred = axis == 0 ? Measure().x : Measure(LocalRect().width).y};
}

std::string Label::ShownText() const {
    std::u32string codes = Layout().Codes().substr(0, std::max(VisibleCharacters(), 0));
    std::erase(codes, kRightToLeftMark);
    return EncodeUtf8(codes);
}

void Label::Draw(Painter& painter, Color drawn) {
    DrawText(painter, GetTransform()->WorldMatrix(), Look{*GetMaterial()}.Tint(drawn));
}

}  // namespace engine
