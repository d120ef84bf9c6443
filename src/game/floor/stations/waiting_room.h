#pragma once

#include "framework/core/components/singleton.h"
#include "game/floor/stations/station.h"

/// The seats on which new customers wait, and the queue of those who found none.
class WaitingRoom : public Singleton<WaitingRoom> {
public:
    static void Describe(Type<WaitingRoom>& type);

    Ref<WaitingStation> GetFirstEmptyStation() const;
    void AddCustomerToQueue(const Ref<Customer>& customer);
    void ReserveWaitingStation(const Ref<Customer>& customer);
    bool IsFull() const;

    std::vector<Ref<WaitingStation>> stations;
    AnchorReference extraCustomerPoint;  ///< Where one without a seat stands.
    int extraClientWaitTime = 5000;      ///< Milliseconds of level time.
    Ref<Transform> extraCustomerLuggagePoint;
    std::string extraCustomerWaitingAnimation;

protected:
    bool ShouldAutoDestroyIfInstanceExists() const override { return true; }
    Routine Init() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnCustomerExit(const Ref<Customer>& customer);

    std::vector<Ref<Customer>> _customerQueue;
    bool prioritizeUpgradedStations = true;
};
