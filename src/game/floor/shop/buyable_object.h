/*
 * Joins a scene component with the interface through which the shop handles upgradable things. The
 * shop reads the level and the list of upgrades to see what is for sale, applies the next upgrade
 * and then stores the raised level. That level also decides whether the object is visible in play,
 * both when it is enabled and when a shift starts.
 */
#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/characters/space/anchor_reference.h"
#include "game/floor/shop/upgradable.h"

namespace engine {
class SpriteRenderer;
}

/// A decoration that the shop sells for its bonuses. Outside the shop it shows only once it is bought.
class BuyableObject : public QXFComponent, public IUpgradable {
public:
    static void Describe(Type<BuyableObject>& type);
    static std::string priceTagIcon() { return "priceTagIcon"; }

    const std::vector<Ref<ShopUpgrade>>& AvailableUpgrades() const override { return availableUpgrades; }
    void SetAvailableUpgrades(std::vector<Ref<ShopUpgrade>> upgrades) override {
        availableUpgrades = std::move(upgrades);
    }
    int CurrentUpgradeLevel() const override { return currentUpgradeLevel; }
    void SetCurrentUpgradeLevel(int level) override { currentUpgradeLevel = level; }
    // With two upgrades, levels 0 and 1 give false and 2 gives true. An empty list counts as fully
    // upgraded at level 0, so such an object is not put on sale. `ssize` is signed, which keeps a
    // negative level below the count.
    bool FullyUpgraded() const override { return currentUpgradeLevel >= std::ssize(availableUpgrades); }
    void ApplyUpgradeLevel(int upgrade) override;
    void DisplayUpgradable(bool display) override;
    bool IsAvailableForGameplay() const override { return currentUpgradeLevel > 0; }
    void ResetUpgrade() override;
    Ref<Sprite> ShopOutlineSprite() const override { return shopOutlineSprite; }
    void SetShopOutlineSprite(Ref<Sprite> sprite) override { shopOutlineSprite = sprite; }
    // The getter returns a world position, but the setter takes a screen offset, so a value read
    // here must not be passed back unchanged. The price tag pair works the same way.
    Vector2 ShopOutlinePosition() const override { return shopOutlinePosition.WorldPosition(); }
    void SetShopOutlinePosition(Vector2 offset) override { shopOutlinePosition.SetScreenOffset(offset); }
    Vector2 ShopPriceTagPosition() const override { return shopPriceTagPosition.WorldPosition(); }
    void SetShopPriceTagPosition(Vector2 offset) override { shopPriceTagPosition.SetScreenOffset(offset); }
    Ref<SceneObject> GetSceneObject() const override { return Owner(); }
    Ref<SimpleInstancedMaterialControl> GetMaterialControler() const override { return materialControler; }
    std::string GetIdentifier() const override { return Name(); }
    Ref<Sprite> OriginalSprite() const override { return originalSprite; }
    void SetOriginalSprite(Ref<Sprite> sprite) override { originalSprite = sprite; }
    Ref<Sprite> OriginalOutlineSprite() const override { return originalOutlineSprite; }
    void SetOriginalOutlineSprite(Ref<Sprite> sprite) override { originalOutlineSprite = sprite; }

    void SanityCheck() override;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowIfBought(); }
    void OnDisable() override;

private:
    void ShowIfBought() { DisplayUpgradable(IsAvailableForGameplay()); }
    void ShowSprite(const Ref<Sprite>& sprite);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<SimpleInstancedMaterialControl> materialControler;
    std::vector<Ref<ShopUpgrade>> availableUpgrades;
    // The number of upgrades bought, and so also the index of the next one to buy.
    int currentUpgradeLevel = 0;
    Ref<Sprite> shopOutlineSprite;
    AnchorReference shopOutlinePosition{"shopOutlinePosition"};
    AnchorReference shopPriceTagPosition{"shopPriceTagPosition"};
    bool keepInScene = false;  ///< It shows before it is bought too.
    // This and the outline below are filled when an upgrade is applied. They are not among the
    // described fields.
    Ref<Sprite> originalSprite;
    Ref<Sprite> originalOutlineSprite;
};
