#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class AudioMixerGroup;
class Canvas;
class Image;
class Label;
class Sprite;
}  // namespace engine

class IUpgradable;
class SFX;
class ShopUpgrade;

/// The price tag and the outline of one object in the shop.
class ShopButton : public QXFComponent {
public:
    static void Describe(Type<ShopButton>& type);

    /// The level that it sells; empty after the last.
    Ref<ShopUpgrade> NextUpgrade() const;
    void RefreshButton();
    void OnButtonClicked();
    void ShowBuyPopUp();
    void Buy();
    /// Its price, which stands over the object.
    Ref<RectTransform> PriceTag() const;

    Ref<IUpgradable> upgradable;

protected:
    /// A message across the room, such as the shop's welcome, reads first: the tag that it covers shows once
    /// it has gone.
    void OnUpdate() override;

private:
    Ref<Canvas> myCanvas;
    Ref<RectTransform> rectTransform;
    Ref<Image> objectOutline;
    Ref<Label> textPrice;
    Ref<Image> priceTagImage;
    Ref<Sprite> ableToBuySprite;
    Ref<Sprite> unableToBuySprite;
    Ref<AudioMixerGroup> audioMixerGroup;
    Ref<SFX> onClickSFX;
    Ref<SceneObject> boughtVFX;
};
