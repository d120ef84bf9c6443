#pragma once

#include "game/floor/customers/checkout_states.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine
class UIPointable;

/// The bill over a customer who pays at its seat.
class StationaryCheckoutOverheadIcon : public QXFComponent {
public:
    static void Describe(Type<StationaryCheckoutOverheadIcon>& type);

    void Init(const Ref<Customer>& payer, const Ref<Canvas>& canvas);
    void OnPointableClicked();
    void EmptyHearts();
    void Close();

private:
    using QXFComponent::Init;
    void OnClosed();

    Ref<UIPointable> pointable;
    Ref<Animator> animator;
    Ref<SceneObject> normalNotebook;
    Ref<SceneObject> goldenNotebook;
    Ref<Customer> customer;
    Ref<Canvas> ownCanvas;
};

/// Pays at the seat, in a location that has no checkout.
class CustomerStationaryCheckoutState : public PayingState {
public:
    void begin() override;
    void update(float dt) override;
    void end() override;
    void OnSelected() override;
    /// Whether the payment has been asked for.
    bool IsSelected() const { return selected; }

protected:
    virtual void PrepareCustomer();

private:
    void OnStationClicked(const Ref<Station>& station);
    void OnIconClicked(const Ref<Customer>& customer);
    void OnHeroFinished(const Ref<Customer>& customer);
    Routine CheckoutRoutine();
    void Leave(bool isAngry);

    bool selected = false;
    Ref<StationaryCheckoutOverheadIcon> overheadIcon;
};

/// Counts the customers who pay at their seats in a row.
class StationaryCheckoutComboManager : public QXFComponent {
public:
    static void Describe(Type<StationaryCheckoutComboManager>& type);

    void Interrupt() { checkoutStreak = goldenCheckoutStreak = 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCheckout(const Ref<Customer>& customer);

    int checkoutStreak = 0;
    int goldenCheckoutStreak = 0;
};
