#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Sprite;
}

class ShopUpgrade;
class SimpleInstancedMaterialControl;

/// Anything of which the shop sells levels.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    /// In buying order.
    virtual const std::vector<Ref<ShopUpgrade>>& AvailableUpgrades() const = 0;
    virtual void SetAvailableUpgrades(std::vector<Ref<ShopUpgrade>> upgrades) = 0;
    /// How many are bought, which is also the index of the next.
    virtual int CurrentUpgradeLevel() const = 0;
    virtual void SetCurrentUpgradeLevel(int level) = 0;
    virtual bool FullyUpgraded() const = 0;
    /// Applies the effects of one entry of `AvailableUpgrades`, and leaves the level as it is.
    virtual void ApplyUpgradeLevel(int upgrade) = 0;
    virtual void DisplayUpgradable(bool display) = 0;
    virtual bool IsAvailableForGameplay() const = 0;
    /// Back to level 0 and the sprites from before the last level. Children and bonuses stay.
    virtual void ResetUpgrade() = 0;

    virtual Ref<Sprite> ShopOutlineSprite() const = 0;
    virtual void SetShopOutlineSprite(Ref<Sprite> sprite) = 0;
    /// These are read in the world, but set as offsets from the object.
    virtual Vector2 ShopOutlinePosition() const = 0;
    virtual void SetShopOutlinePosition(Vector2 offset) = 0;
    virtual Vector2 ShopPriceTagPosition() const = 0;
    virtual void SetShopPriceTagPosition(Vector2 offset) = 0;

    virtual Ref<SceneObject> GetSceneObject() const = 0;
    virtual Ref<SimpleInstancedMaterialControl> GetMaterialControler() const = 0;
    /// Under which its purchases are saved.
    virtual std::string GetIdentifier() const = 0;

    /// The sprites from before the last level was applied.
    virtual Ref<Sprite> OriginalSprite() const = 0;
    virtual void SetOriginalSprite(Ref<Sprite> sprite) = 0;
    virtual Ref<Sprite> OriginalOutlineSprite() const = 0;
    virtual void SetOriginalOutlineSprite(Ref<Sprite> sprite) = 0;
};
