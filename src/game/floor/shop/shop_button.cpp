/*
 * Shows one price tag and carries a click on it through to the purchase. RefreshButton asks
 * NextUpgrade what is for sale and sets the price, sprites, position and drawing order from it,
 * while OnUpdate hides the tag under messages. A click opens a pop-up that is given this button;
 * Buy starts the effect and hands the purchase to Shop. `upgradable` has to be set before
 * NextUpgrade is called.
 */
#include "game/floor/shop/shop_button.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/characters/space/plane_anchor.h"
#include "game/floor/currency/currency.h"
#include "game/floor/shop/shop.h"
#include "game/floor/shop/shop_upgrade.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/frontend/shop/buy_upgrade_popup.h"
#include "game/guidance/feedback/vfx_ui.h"

namespace {

/// Its rectangle as the main camera shows it.
Rect OnScreen(const RectTransform& rect) {
    const Ref<Camera> camera = Camera::Main();
    Vector2 min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // The range starts inverted, so the first corner replaces both limits. `lowest()` is needed
    // here, since `min()` of a float is the smallest positive value and would be wrong for
    // negative coordinates.
    Vector2 max(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector3 seen = camera->WorldToScreen(corner);
        min = {std::min(min.x, seen.x), std::min(min.y, seen.y)};
        max = {std::max(max.x, seen.x), std::max(max.y, seen.y)};
    }
    return Rect::FromCorners(min, max);
}

// The comparisons are strict, so rectangles that merely touch do not meet: x 0 with width 10
// against x 10 asks for 10 < 10.
bool Meet(const Rect& one, const Rect& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

}  // namespace

void ShopButton::Describe(Type<ShopButton>& type) {
    type.Field("myCanvas", &ShopButton::myCanvas);
    type.Field("rectTransform", &ShopButton::rectTransform);
    type.Field("objectOutline", &ShopButton::objectOutline);
    type.Field("textPrice", &ShopButton::textPrice);
    type.Field("priceTagImage", &ShopButton::priceTagImage);
    type.Field("ableToBuySprite", &ShopButton::ableToBuySprite);
    type.Field("unableToBuySprite", &ShopButton::unableToBuySprite);
    type.Field("audioMixerGroup", &ShopButton::audioMixerGroup);
    type.Field("onClickSFX", &ShopButton::onClickSFX);
    type.Field("boughtVFX", &ShopButton::boughtVFX);
    type.Method("OnButtonClicked", &ShopButton::OnButtonClicked);
}
REGISTER_TYPE(ShopButton);

Ref<ShopUpgrade> ShopButton::NextUpgrade() const {
    return upgradable->FullyUpgraded()
               ? nullptr
               : upgradable->AvailableUpgrades().at(upgradable->CurrentUpgradeLevel());
}

void ShopButton::RefreshButton() {
    constexpr int kOrdersPerDepth = -10;
    if (!upgradable) {
        return;
    }
    const Ref<ShopUpgrade> upgrade = NextUpgrade();
    if (!upgrade) {
        LogError("IUpgradable has a null ShopUgrade!");
        return;
    }
    const auto anchor = upgradable->GetSceneObject()->Find<PlaneAnchor>();
    const float depth = anchor ? anchor->OffsetAnchor.WorldPosition().z : 0;
    myCanvas->camera = Camera::Main();
    // A greater depth gets a lower order and so is drawn behind: depth 3.7 is cut to 3 and gives
    // -30. Without an anchor the depth is 0, and so is the order.
    myCanvas->SetSortingOrder(TruncateToInt(depth) * kOrdersPerDepth);
    textPrice->SetText(std::to_string(upgrade->price));
    // Exactly the price is enough: 50 coins can pay for 50.
    const bool affordable = Currency::GetAvailableAmount(eCurrency::coin) >= upgrade->price;
    priceTagImage->SetSprite(affordable ? ableToBuySprite : unableToBuySprite);
    // Without an outline sprite the image keeps the one it has. The size is set after the sprite,
    // because it follows from that sprite.
    if (const Ref<Sprite> outline = upgradable->ShopOutlineSprite()) {
        objectOutline->SetSprite(outline);
        objectOutline->SetNativeSize();
    }
    rectTransform->SetPosition({upgradable->ShopOutlinePosition(), depth});
    priceTagImage->GetTransform()->SetPosition({upgradable->ShopPriceTagPosition(), 0});
}

Ref<RectTransform> ShopButton::PriceTag() const {
    return priceTagImage ? priceTagImage->GetRect() : nullptr;
}

void ShopButton::OnUpdate() {
    if (!priceTagImage || !Camera::Main()) {
        return;
    }
    const Rect tag = OnScreen(*priceTagImage->GetRect());
    // Worked out anew on each update, so the tag comes back by itself once no message overlaps it.
    const bool covered = std::ranges::any_of(FindAllOfType<VFXMessageFeedbackUI>(), [&](const auto& message) {
        return message->messageText && Meet(OnScreen(*message->messageText->GetRect()), tag);
    });
    priceTagImage->Owner()->SetActive(!covered);
}

void ShopButton::OnButtonClicked() {
    SFXSingletonPlayer::StaticPlay(onClickSFX, audioMixerGroup);
    ShowBuyPopUp();
}

void ShopButton::ShowBuyPopUp() {
    PopupManager::PopWindow<BuyUpgradePopup>(PopupManager::popupList()->buyUpgradePopup)->SetShopButton(this);
}

void ShopButton::Buy() {
    // It outlasts the tag, and plays again for a further level.
    boughtVFX->SetActive(false);
    // Has to come before the purchase, because the new parent is read from this button's own
    // transform. After the purchase nothing of the button is read.
    boughtVFX->GetTransform()->SetParent(GetTransform()->Parent());
    boughtVFX->SetActive(true);
    Shop::Instance()->BuyUpgradeFromShopButton(this);
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->shopPurchaseSFX, sounds->scoreAMG);
}
