#pragma once

#include "game/floor/buttons/item_button.h"
#include "game/floor/cookers/cooking_item.h"

namespace engine {
class Animator;
}

/// Cooks what it is handed, on the level clock, and keeps it ready until the hero takes it or it spoils.
class SelfCookingItemButton : public ItemButtonWithResult {
public:
    enum class eCookingResult { restock, loot };

    /// A raw item that it knows, and what becomes of it.
    class CookingProcess {
    public:
        static void Describe(Type<CookingProcess>& type);
        virtual ~CookingProcess() = default;

        virtual void SetLootOrigin(LootObject::eLootOrigin origin) = 0;
        virtual void SetParentButton(const Ref<ItemButton>& button) = 0;
        virtual std::shared_ptr<ServiceResult> GetResult() const = 0;

        std::shared_ptr<CookingItem> cookingItem;  ///< Matched by its product.
        Ref<Sprite> overrideTransitionSprite;      ///< What flies in, if not the raw product's picture.
    };

    class CookingToLoot : public CookingProcess {
    public:
        static void Describe(Type<CookingToLoot>& type);

        void SetLootOrigin(LootObject::eLootOrigin origin) override { loot->origin = origin; }
        void SetParentButton(const Ref<ItemButton>& button) override { loot->parentButton = button; }
        std::shared_ptr<ServiceResult> GetResult() const override { return loot; }

        std::shared_ptr<LootObject> loot;
    };

    class CookingToRestock : public CookingProcess {
    public:
        static void Describe(Type<CookingToRestock>& type);

        void SetLootOrigin(LootObject::eLootOrigin) override {}
        void SetParentButton(const Ref<ItemButton>& button) override { restock->parentButton = button; }
        std::shared_ptr<ServiceResult> GetResult() const override { return restock; }

        std::shared_ptr<Restock> restock;
    };

    struct Entry {
        std::shared_ptr<CookingProcess> process;  ///< Null if it does not know the item.
        int index = -1;
    };

    static void Describe(Type<SelfCookingItemButton>& type);

    /// The cooked product's loot; null while it is empty, or if it restocks.
    std::shared_ptr<ServiceResult> result() const override { return CurrentLoot(); }
    void OnClicked() override;
    Orders CreateStateParams() override;
    bool IsAvailable() const override { return CurrentQuantity() > 0; }
    bool CanHeroWorkOnButton(const Ref<Hero>& hero) override;
    void ConsumeItem() override;
    void ShowButton(bool show);

    bool CanCook() const;
    bool IsReady() const { return isReady; }
    Entry GetCookingProcess(const LootObject& item) const;
    bool CanLoot(const Ref<Product>& product) const { return GetCookingToLoot(product) != nullptr; }
    /// The last entry that yields it; null if none.
    std::shared_ptr<CookingToLoot> GetCookingToLoot(const Ref<Product>& product) const;
    void ChallengeBreak(bool value) { brokenByChallenge = value; }
    /// For the events of its clips.
    void ChangeSpriteToCookingItem();
    void ChangeSpriteToCookedItem();

    // What tools that edit rooms ask.
    virtual bool ResultIsLoot() const { return resultType == eCookingResult::loot; }
    virtual bool ResultIsRestock() const { return resultType == eCookingResult::restock; }
    virtual bool ConditionnalHideClockPoint() const { return decays; }
    virtual std::string clockIcon() const { return "clockIcon"; }

    // Milliseconds of level time.
    int selfCookingDuration = 1500;
    int readyDuration = 3000;
    int decayDuration = 1500;
    int selfCookingStartTimeInLevel = 0;

    bool decays = false;
    AnchorReference clockPoint;
    std::vector<std::shared_ptr<CookingToLoot>> cookingToLootItems;
    std::vector<std::shared_ptr<CookingToRestock>> cookingToRestockItems;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnWorkFinished(const Ref<GameButton>& button) override;

private:
    std::shared_ptr<LootObject> CurrentLoot() const;
    void OnCookingItemReady(const std::shared_ptr<LootObject>& item);
    void FlyIn(const LootObject& item, int index);
    void StartSelfCooking(int index);
    Routine Cook();
    Routine FitClipToCookingTime();
    Routine WaitAndSpoil();
    void Spoil();
    void ChangeSprite(Ref<Sprite> sprite);
    void SetAnimatorIndex(int index) const;
    void Trigger(std::string_view trigger) const;
    void Play(const Ref<SFX>& sfx) const;

    eCookingResult resultType = eCookingResult::loot;
    int transitionDuration = 200;  ///< Milliseconds of the raw item's flight.
    float transitionUpFactor = 1;
    bool alwaysVisible = false;
    bool brokenByChallenge = false;
    Ref<SFX> onCookingSFX;
    Ref<SFX> onReadySFX;
    Ref<SFX> onDecaySFX;
    Ref<Animator> myAnimator;
    bool isCooking = false;
    bool isDecayed = false;
    bool isReady = false;  ///< Cooked, and not yet tapped.
    Ref<Sprite> initialSprite;
    Ref<SpriteRenderer> _spriteRenderer;
    std::shared_ptr<CookingProcess> currentCookingProcess;
};
