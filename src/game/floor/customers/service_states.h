#pragma once

#include "game/floor/customers/customer_state.h"
#include "game/floor/services/service_result.h"

class AskForServiceParam;
class Product;
class SelfTreatmentParam;
class Service;
class TimedAnimation;

/// Waits at a station for the hero, receives the service, and then does its own share of it.
class AskForServiceState : public CustomerState {
public:
    void begin() override;
    void update(float dt) override;
    /// The product that the hero has handed over and that the customer still uses, or none.
    Ref<Product> GivenProduct() const;

private:
    void OnHeroStartsWorking(const Ref<GameButton>& button);
    void StartGameIfAny();
    void GiveHeartForQuickness();
    void OnHeroFinishedWorking(const Ref<GameButton>& button);
    void OnCancel(const Ref<Customer>& customer);
    bool PlaysMiniGame() const { return aGame && aGame->gameToStart->IsMiniGame(); }
    Routine CustomerWorks(bool givesHeart);

    std::shared_ptr<AskForServiceParam> myParams;
    Ref<Service> serviceAsked;  ///< A copy of the order's.
    std::optional<StartGameWithClient> aGame;
    bool heroStartedWork = false;
    bool heroFinishedWork = false;
};

/// Uses a station with no help from the hero.
class SelfTreatmentState : public CustomerState {
public:
    void begin() override;

private:
    Routine Play(TimedAnimation animation);

    std::shared_ptr<SelfTreatmentParam> myParams;
};
