#pragma once

#include "engine/tween/tween.h"
#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"
#include "game/characters/space/anchor_reference.h"

namespace engine {
class Animator;
}
class Deposit;
class DespositSettings;
class PickupSettings;
class Station;

/// Keeps a customer's luggage in a container from one station until another. It is no station itself.
/// Points are taken in the order of the settings, round and round.
class DepositStation : public QXFComponent {
public:
    struct StationSettings {
        static void Describe(Type<StationSettings>& type);

        Ref<Station> station;
        Ref<DespositSettings> depositSettings;
    };

    static void Describe(Type<DepositStation>& type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Dropped {
        Ref<Customer> customer;
        Ref<Deposit> container;
        Tween leaving;
    };

    /// Null if it has no container.
    Dropped* DroppedBy(const Ref<Customer>& customer);
    /// The first pickup setting for its current order, or -1.
    int PickupIndexFor(const Customer& customer) const;

    void OnCustomerStartedWork(const CustomerAndAnimation& work);
    void OnHeroStartedInteraction(const Ref<Customer>& customer) { TryToDrop(customer, heroDropBasketDelay); }
    void OnCustomerFinishedWork(const Ref<Customer>& customer);
    void OnCustomerStartedMoving(const Ref<Customer>& customer);

    /// Whether a drop setting applies, even if the customer has a container already.
    bool TryToDrop(const Ref<Customer>& customer, int delay);
    void Drop(const Ref<Customer>& customer, int index, int delay);
    Routine ShowLater(Ref<Deposit> container, int delay);
    void PutAway(Dropped& dropped);
    Routine BringOver(Ref<Deposit> container, int index);
    void Trigger(const std::string& name) const;
    void TryPickup(const Ref<Customer>& customer);
    void RemoveBasket(const Ref<Customer>& customer);

    AnchorReference depositPosition;
    AnchorReference unspawnPosition;  ///< Where a container goes after the service.
    int gotoUnspawnTime = 500;        ///< Milliseconds of game time.
    bool hideAfterWork = true;
    std::vector<StationSettings> dropSettings;
    AnchorReference respawnPosition;  ///< Where it starts for the pickup place.
    Ref<Animator> moveDespositAnimator;
    std::string startMovingTrigger = "start";
    std::string stopMovingTrigger = "stop";
    AnchorReference pickupPosition;
    bool pickupAtStartOfWork = false;
    std::vector<Ref<PickupSettings>> pickupSettings;
    std::vector<Dropped> droppedObjects;  ///< At most one for each customer.
    int heroDropBasketDelay = 1000;       ///< Milliseconds of level time.
};
