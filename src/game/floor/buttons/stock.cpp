/*
 * Draws a stock count as a number over a picture, with a short punch of the scale at each update.
 */
#include "game/floor/buttons/stock.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "engine/tween/transform_tweens.h"

namespace {

constexpr Vector3 kPunch{-0.2f};
constexpr float kPunchSeconds = 0.1f;

}  // namespace

void Stock::Describe(Type<Stock>& type) {
    type.Field("countText", &Stock::countText);
    type.Field("spriteRenderer", &Stock::spriteRenderer);
    type.Field("spriteForFilled", &Stock::spriteForFilled);
    type.Field("spriteForEmpty", &Stock::spriteForEmpty);
}
REGISTER_TYPE(Stock);

void Stock::SetQuantity(int count) {
    // A count of 3 shows "3" over the filled picture; 0 shows no text and the empty picture.
    countText->SetText(count > 0 ? std::to_string(count) : "");
    spriteRenderer->SetSprite(count == 0 ? spriteForEmpty : spriteForFilled);
    // Runs on each call, even when the count is the same as before.
    PunchScale(GetTransform(), kPunch, kPunchSeconds);
}

void Stock::SetSortingOrder(int order) {
    spriteRenderer->SetSortingOrder(order);
    countText->SetSortingOrder(order + 1);
}
