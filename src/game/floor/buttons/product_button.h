#pragma once

#include "game/floor/buttons/item_button.h"

class LootObject;

/// Where the hero fetches a product into the tray.
class ProductButton : public ItemButtonWithResult {
public:
    static void Describe(Type<ProductButton>& type);

    std::shared_ptr<ServiceResult> result() const override;
    void SanityCheck() override;
    void OnClicked() override;
    Orders CreateStateParams() override;
    bool CanHeroWorkOnButton(const Ref<Hero>& hero) override;

    std::shared_ptr<LootObject> loot;

protected:
    void OnWorkFinished(const Ref<GameButton>& button) override;

private:
    /// Announces a full tray when the answer is no.
    bool TrayTakesLoot(const Hero& hero) const;
};
