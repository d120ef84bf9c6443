#pragma once

#include "framework/services/windows/popup_base_window.h"

namespace engine {
class Button;
class FontMaterial;
class Image;
class Label;
class Sprite;
}  // namespace engine

class ShopButton;
class ShopUpgrade;

/// Says what a price tag's next level is and does, and lets the player buy it.
class BuyUpgradePopup : public PopupBaseWindow {
public:
    static void Describe(Type<BuyUpgradePopup>& type);

    void SetShopButton(const Ref<ShopButton>& tag);
    void InitWithBuyable(const Ref<ShopUpgrade>& upgrade);
    void OnBuyButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> price;
    Ref<Image> upgradeImage;
    Ref<Button> buyButton;
    Ref<Label> buyButtonText;
    Ref<Sprite> ableToBuySprite;
    Ref<Sprite> unableToBuySprite;
    Ref<FontMaterial> ableToBuyTextMaterial;
    Ref<FontMaterial> unableToBuyTextMaterial;
    Ref<ShopButton> shopButton;
};
