#pragma once

#include "framework/core/components/singleton.h"
#include "game/floor/customers/customer.h"

class PersistentCustomerSpawnStation;

/// A resident: it stays for the whole level, is handed a list of orders now and then, and pays at its own
/// seat. It has no state for a service that is assigned automatically.
class PersistentCustomer : public Customer {
public:
    PersistentCustomer();

    void OnSpawn();
    void SetOrderList(const CustomerParameters& given);
    void MakeAvailable();
    void ResetHeartsAndMakeAvailable();
    void OnAllHeartsCheckedOut();

    bool IsAvailable() const;
    bool IsAskingOrCheckout() const;
    bool IsOnStation() const { return IsAskingOrCheckout() || IsAvailable(); }

    Vector3 PersistentPosition() const { return _pp; }
    /// Also moves it there.
    void SetPersistentPosition(Vector3 position);
    void BackToPersistentPosition() { GetTransform()->SetPosition(_pp); }
    /// Faces and poses as its own station says.
    void TakeStationPose();
    /// With `DontGoBackToStation` it only counts as seated, and stays where it is.
    void SitAtOwnStation();

    void OnEmptyQueueAfterActionFinished() override { ResetHeartsAndMakeAvailable(); }
    void OnMoodDeadWhileAsking() override;
    void ValidateCurrentOrder() override;

    Ref<PersistentCustomerSpawnStation> SpawnStation;
    bool DontGoBackToStation = false;

protected:
    void OnEnable() override;
    void AddStates() override;

private:
    bool IsAway() const;

    Vector3 _pp;
};

/// The seat of a resident, whom it brings in when the level is loaded.
class PersistentCustomerSpawnStation : public Station {
public:
    static void Describe(Type<PersistentCustomerSpawnStation>& type);

    void LinkPersistentCustomer(const Ref<PersistentCustomer>& customer);
    void ResetOccupantPosition();

    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelLoaded();
    /// Empty unless it is in its seat.
    Ref<PersistentCustomer> SeatedResident() const;

    bool unflatPersistentCustomer = false;
    Ref<CustomerConstraint> customerConstraint;
};

/// Hands the schedule's orders for residents to one who is free.
class PersistentCustomerManager : public Singleton<PersistentCustomerManager> {
public:
    /// Whether one is asking for a service or paying. One who walks, or asks for a station, does not count.
    static bool ActiveClients();

    void RegisterCustomer(const Ref<PersistentCustomerSpawnStation>& station,
                          const Ref<PersistentCustomer>& customer);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct StationCustomer {
        Ref<PersistentCustomerSpawnStation> SpawnStation;
        Ref<PersistentCustomer> customer;
    };

    void OnPersistentCustomerRequest(const std::shared_ptr<CustomerParameters>& parameters);
    void OnLevelFinished() { customers.clear(); }

    std::vector<StationCustomer> customers;
};
