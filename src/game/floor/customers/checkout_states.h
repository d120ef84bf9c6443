#pragma once

#include "game/floor/customers/customer_state.h"
#include "game/floor/stations/checkout_station.h"

class CustomerCheckoutParam;

/// Stays at its station until the checkout's line has room.
class AskForCheckoutState : public CustomerState {
public:
    void begin() override;
    void update(float dt) override;
};

/// The part that paying at the checkout and paying at the seat share.
class PayingState : public CustomerState {
protected:
    /// One heart at a time.
    Routine PayHearts();
    /// Announces that it has paid or given up, and walks out.
    void AnnounceAndLeave(bool isAngry);
};

/// Stands in the checkout's line, moves up, and at its head pays when the hero has done the work.
class CustomerCheckoutState : public PayingState {
public:
    void begin() override;
    void update(float dt) override;
    void MoveToNextSpot(std::shared_ptr<CheckoutStation::Spot> spot);

private:
    static std::shared_ptr<CheckoutStation::Spot> GetBetterSpot(std::shared_ptr<CheckoutStation::Spot> spot);
    void OnHeroFinishedWorking(const Ref<GameButton>& button);
    Routine CheckoutRoutine();
    void Leave(bool isAngry);

    std::shared_ptr<CustomerCheckoutParam> myParams;
    bool isPaying = false;
};

/// The end of every customer.
class ExitState : public CustomerState {
public:
    void update(float dt) override;
};
