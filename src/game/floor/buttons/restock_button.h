#pragma once

#include "game/floor/buttons/item_button.h"

/// Where the hero refills other buttons. It never has a stock of its own.
class RestockButton : public ItemButtonWithResult {
public:
    static constexpr int kUsualFlight = 500;  ///< Milliseconds.

    static void Describe(Type<RestockButton>& type);

    std::shared_ptr<ServiceResult> result() const override;
    void SanityCheck() override;
    void OnClicked() override;
    Orders CreateStateParams() override;
    bool CanHeroWorkOnButton(const Ref<Hero>& hero) override;
    /// Restocks once, without the hero.
    void DeliveryRestock();

    Color movingSpriteColor = Color::White();
    int movingSpriteTransitionDuration = kUsualFlight;  ///< Milliseconds of game time.
    std::shared_ptr<Restock> restock;

protected:
    void OnEnable() override;
};
