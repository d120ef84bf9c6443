#pragma once

#include "game/floor/shop/upgradable.h"

/// What a bought level changes in the rules.
class Bonus : public Asset {
public:
    virtual void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) = 0;
};

/// One level of something that the shop sells.
class ShopUpgrade : public Asset {
public:
    static void Describe(Type<ShopUpgrade>& type);

    /// Switches the children and applies the bonuses, the last first. A child that is not there is an error.
    void ApplyEffects(const Ref<IUpgradable>& upgradable) const;

    int price = 0;            ///< Coins; a negative price cannot be paid.
    std::string title;        ///< A text key.
    std::string description;  ///< A text key.
    Ref<Sprite> popupPreview;
    Ref<Sprite> inGameSprite;
    std::vector<std::string> childrenToActivate;
    std::vector<std::string> childrenToDeactivate;
    Ref<Sprite> newShopOutlineSprite;
    Ref<Sprite> balloonSprite;  ///< For stations.
    std::vector<Ref<Bonus>> bonuses;
};
