#pragma once

#include "game/floor/buttons/item_button.h"

class CookingItem;
class LootObject;

/// Where the hero prepares something raw, one at a time: it is back once that has been taken or has spoiled.
class CookerButton : public ItemButtonWithResult {
public:
    static void Describe(Type<CookerButton>& type);

    std::shared_ptr<ServiceResult> result() const override;
    void SanityCheck() override;
    void OnClicked() override;
    Orders CreateStateParams() override;
    bool IsAvailable() const override { return CurrentQuantity() > 0; }
    bool CanHeroWorkOnButton(const Ref<Hero>&) override { return IsAvailable() && !preparingItem; }
    void ConsumeItem() override;
    void ShowButton(bool show);

    std::shared_ptr<CookingItem> cookingItem;

protected:
    void OnEnable() override;
    void OnWorkFinished(const Ref<GameButton>& button) override;

private:
    void OnHeroStartsWorking(const Ref<GameButton>& button);
    void OnCookingItemLooted(const std::shared_ptr<LootObject>& loot);
    void OnCookingItemDecayed(const std::shared_ptr<LootObject>& loot) { OnCookingItemLooted(loot); }

    bool preparingItem = false;
};
