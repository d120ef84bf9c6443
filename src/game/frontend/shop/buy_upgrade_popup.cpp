/*
 * Fills a pop-up with the texts, picture and price of a shop button's next upgrade, and passes the
 * purchase on to that button. SetShopButton is the entry that makes buying possible, since it
 * keeps the button as well as filling the window. The window closes on a press, or when shopping
 * finishes while it is open.
 */
#include "game/frontend/shop/buy_upgrade_popup.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/localization/localization.h"
#include "game/floor/currency/currency.h"
#include "game/floor/shop/shop_button.h"
#include "game/floor/shop/shop_upgrade.h"

void BuyUpgradePopup::Describe(Type<BuyUpgradePopup>& type) {
    type.Field("title", &BuyUpgradePopup::title);
    type.Field("description", &BuyUpgradePopup::description);
    type.Field("price", &BuyUpgradePopup::price);
    type.Field("upgradeImage", &BuyUpgradePopup::upgradeImage);
    type.Field("buyButton", &BuyUpgradePopup::buyButton);
    type.Field("buyButtonText", &BuyUpgradePopup::buyButtonText);
    type.Field("ableToBuySprite", &BuyUpgradePopup::ableToBuySprite);
    type.Field("unableToBuySprite", &BuyUpgradePopup::unableToBuySprite);
    type.Field("ableToBuyTextMaterial", &BuyUpgradePopup::ableToBuyTextMaterial);
    type.Field("unableToBuyTextMaterial", &BuyUpgradePopup::unableToBuyTextMaterial);
    type.Method("OnBuyButtonPressed", &BuyUpgradePopup::OnBuyButtonPressed);
}
REGISTER_TYPE(BuyUpgradePopup);

void BuyUpgradePopup::OnEnable() {
    GameEventSystem::Events().shoppingFinished.AddListener({this, [this] { Close(); }}, this);
}

void BuyUpgradePopup::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void BuyUpgradePopup::SetShopButton(const Ref<ShopButton>& tag) {
    shopButton = tag;
    // The button must still have a next upgrade, because its fields are read without a null test.
    InitWithBuyable(tag->NextUpgrade());
}

void BuyUpgradePopup::InitWithBuyable(const Ref<ShopUpgrade>& upgrade) {
    title->SetText(Localization::Localize(upgrade->title));
    description->SetText(Localization::Localize(upgrade->description));
    price->SetText(std::to_string(upgrade->price));
    upgradeImage->SetSprite(upgrade->popupPreview);
    // Having exactly the price is enough: 100 coins afford an upgrade that costs 100. The answer
    // is worked out once per call and decides the button's state, sprite and text material
    // together, so that the three agree.
    const bool affordable = Currency::GetAvailableAmount(eCurrency::coin) >= upgrade->price;
    buyButton->SetInteractable(affordable);
    buyButton->Find<Image>()->SetSprite(affordable ? ableToBuySprite : unableToBuySprite);
    buyButtonText->SetFontMaterial(affordable ? ableToBuyTextMaterial : unableToBuyTextMaterial);
}

// If only InitWithBuyable was called there is no shop button to buy from, and a press just plays
// the sound and closes the window.
void BuyUpgradePopup::OnBuyButtonPressed() {
    SFXSingletonPlayer::StaticPlay(onClickedSFX, audioMixerGroup);
    // Taken, so that a second tap while it closes does not buy the next level too.
    if (const Ref<ShopButton> tag = std::exchange(shopButton, nullptr)) {
        tag->Buy();
    }
    Close();
}
