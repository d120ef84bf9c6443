#pragma once

#include "game/characters/animation/timed_animation.h"
#include "game/floor/stations/station.h"

/// Where customers line up to pay. As a station it always counts as free; its spots hold the customers.
class CheckoutStation : public Station {
public:
    /// A place in the line.
    class Spot {
    public:
        void ReserveSpot(const Ref<Customer>& customer) { customerReservation = customer; }
        const Ref<Customer>& GetCustomerReservation() const { return customerReservation; }
        const Ref<Customer>& GetOccupant() const { return occupant; }
        bool IsOccupied() const { return static_cast<bool>(occupant); }
        bool IsReserved() const { return static_cast<bool>(customerReservation); }
        bool IsFree() const { return !IsOccupied() && !IsReserved(); }
        void CustomerHasArrived();
        void FreeSpot() { occupant = customerReservation = nullptr; }

        std::shared_ptr<::AnchorPoint> AnchorPoint;
        std::shared_ptr<Spot> nextSpot;  ///< One nearer to the counter.
        Ref<Transform> luggagePoint;

    private:
        Ref<Customer> occupant;
        Ref<Customer> customerReservation;
    };

    static void Describe(Type<CheckoutStation>& type);
    /// Empty in a location without one.
    static Ref<CheckoutStation> Instance() { return instance ? instance : nullptr; }

    bool CanHostSimpleGames() const override { return false; }
    Ref<Customer> GetOccupant() const override { return {}; }
    bool IsOccupied() const override { return false; }
    bool IsReserved() const override { return false; }
    void ReserveStation(const Ref<Customer>&) override {}
    void FreeStation() override {}
    bool AccessibleByHero() const override { return true; }
    void ErrorBlink() override {}
    void CustomerHasArrived(const Ref<Customer>& customer) override;
    std::shared_ptr<AnchorPoint> GetNearestCharacterPoint(Ref<CharacterBehaviour> character) override;
    bool CanHeroWorkOnButton(const Ref<Hero>&) override { return FirstCustomerIsReadyToCheckout(); }

    /// Just behind the last spot that is taken; null if that is the last of all.
    std::shared_ptr<Spot> GetFirstFreeSpot() const;
    int SpotCount() const { return static_cast<int>(customerSpots.size()); }
    const std::vector<std::shared_ptr<Spot>>& Spots() const { return customerSpots; }
    /// For those who find no spot.
    void AddCustomerToQueue(const Ref<Customer>& customer);
    void RemoveCustomerFromQueue(const Ref<Customer>& customer) { std::erase(customerQueue, customer); }
    /// The one at the counter.
    Ref<Customer> GetFirstCustomerInQueue() const { return OccupantOf(0); }
    bool FirstCustomerIsReadyToCheckout() const { return static_cast<bool>(OccupantOf(0)); }
    bool ACustomerIsWaitingToCheckout() const;
    bool HasCustomBonusMessagePoint() const { return useCustomBonusMessagePoint; }

    void OnPointerEnterCustomerPoint(int index);
    void OnPointerExitCustomerPoint(int index);
    void OnPointerClickCustomerPoint(int index);
    void OnCustomerMoves(const Ref<Customer>& /*customer*/) { UpdateLine(); }

    TimedAnimation heroCheckoutAnimation;
    bool heroCheckoutWithRightHand = false;
    AnchorReference checkoutComboMessagesPoint;

protected:
    void OnCreate() override;
    Routine Init() override;
    void OnDestroy() override;

private:
    Ref<Customer> OccupantOf(int index) const;
    std::shared_ptr<Spot> SpotReservedBy(const Ref<Object>& customer) const;
    void OnCustomerCheckout();
    void UpdateLine();
    void MoveCustomersUp();

    static inline Ref<CheckoutStation> instance;

    bool useCustomBonusMessagePoint = false;
    std::vector<Ref<Transform>> luggagePoints;
    Ref<SFX> onCustomerCheckoutSFX;
    std::vector<std::shared_ptr<Spot>> customerSpots;  ///< The first is at the counter.
    std::vector<Ref<Customer>> customerQueue;
};
