#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/containers/base_param.h"
#include "framework/core/saves/saved_values.h"
#include "game/characters/space/anchor_reference.h"
#include "game/characters/space/character_destination.h"
#include "game/floor/shop/upgradable.h"

namespace engine {
class AudioMixerGroup;
class SpriteRenderer;
}  // namespace engine

class Hero;
class Pointable;
class SFX;
class Tip;

/// Anything on the floor that the player taps and the hero walks to. A tap on this class itself only sounds:
/// the hero listens to the kinds' own events. Overrides of its callbacks call this class's.
class GameButton : public QXFComponent, public ICharacterDestination, public IUpgradable {
public:
    using Orders = std::vector<std::shared_ptr<BaseParam>>;

    static void Describe(Type<GameButton>& type);

    /// Content binds the pointable's five callbacks to these.
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void OnClicked();
    virtual void OnPointerPressed() {}
    virtual void OnPointerReleased() {}
    void OnClicked(int /*ignored*/) { OnClicked(); }
    virtual void OnClickedSFX();
    virtual void EnableHitbox(bool enabled);
    void SetPointable(Ref<Pointable> value) { pointable = std::move(value); }

    /// What the hero queues after its walk here.
    virtual Orders CreateStateParams();
    /// Asked when the hero has arrived.
    virtual bool CanHeroWorkOnButton(const Ref<Hero>& /*hero*/) { return true; }
    std::shared_ptr<AnchorPoint> GetNearestCharacterPoint(Ref<CharacterBehaviour> character) override;
    std::string name() const override { return Name(); }

    /// All of these do nothing, or give nothing, without a material control.
    virtual void ErrorBlink();
    virtual void Highlight();
    virtual void StopHighlight();
    virtual Ref<Sprite> GetSprite() const;
    Ref<SpriteRenderer> GetSpriteRenderer() const;
    void CheckForMaterialsToControl();
    void MaterialControllerSetDefaultTintAndApply(Color color);
    void MaterialControlerShowObject();
    void MaterialControlerSetObjectVisibility(bool show);

    const std::vector<Ref<ShopUpgrade>>& AvailableUpgrades() const override { return availableUpgrades; }
    void SetAvailableUpgrades(std::vector<Ref<ShopUpgrade>> value) override {
        availableUpgrades = std::move(value);
    }
    int CurrentUpgradeLevel() const override { return currentUpgradeLevel; }
    void SetCurrentUpgradeLevel(int level) override { currentUpgradeLevel = level; }
    bool FullyUpgraded() const override { return currentUpgradeLevel >= std::ssize(availableUpgrades); }
    void ApplyUpgradeLevel(int upgrade) override;
    void DisplayUpgradable(bool display) override;
    bool IsAvailableForGameplay() const override { return currentUpgradeLevel >= 0; }
    bool IsUpgraded() const { return currentUpgradeLevel > 0; }
    void ResetUpgrade() override;
    Ref<Sprite> ShopOutlineSprite() const override { return shopOutlineSprite; }
    void SetShopOutlineSprite(Ref<Sprite> sprite) override { shopOutlineSprite = sprite; }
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

    bool HasNewItemTip() const { return static_cast<bool>(newItemTip); }
    /// Whether the tip was shown, as text; empty without a tip.
    std::string GetTipStatus();
    void ResetTipStatus();
    void UnlockTipStatus();

    Ref<SimpleInstancedMaterialControl> materialControler;
    Ref<Pointable> pointable;
    Ref<AudioMixerGroup> audioMixerGroup;
    AnchorReference hintPoint;   ///< Where a hint's arrow points.
    AnchorReference heroPoints;  ///< Where the hero may stand to work.

protected:
    Routine Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowSprite(SpriteRenderer& renderer, Ref<Sprite> sprite);

    Ref<SFX> onClickedSFX;
    int currentUpgradeLevel = 0;  ///< Negative keeps it out of the shift.
    std::vector<Ref<ShopUpgrade>> availableUpgrades;

private:
    PlayerData::ProfileBool& TipShown();
    void SendNewItemEvent();
    void OpenNewItemTip();

    Ref<Tip> newItemTip;  ///< Shown once for each profile, at the start of a shift.
    AnchorReference newItemPosition;
    std::string newItemText = "GUI_Global_New";
    Ref<Sprite> shopOutlineSprite;
    AnchorReference shopOutlinePosition;
    AnchorReference shopPriceTagPosition;
    Ref<Sprite> originalSprite;
    Ref<Sprite> originalOutlineSprite;
    std::optional<PlayerData::ProfileBool> tipShown;
    bool tipEventAdded = false;
};

/// The base of the item buttons.
class ServiceButton : public GameButton {};

/// Tells tools that edit rooms which list of the game parameters a trigger's name comes from.
struct AnimationTriggerAttribute {
    std::string arrayNameInGameParameters;
};
