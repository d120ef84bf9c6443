#pragma once

#include "framework/core/containers/base_param.h"
#include "game/floor/customers/customer_parameters.h"
#include "game/floor/stations/checkout_station.h"

class AskForCheckoutState;
class AskForServiceState;
class AskForStationState;
class AutomaticAssignStationState;
class CustomerCheckoutState;
class CustomerStationaryCheckoutState;
class PersistentAvailableState;
class PersistentBackToStationState;
class PersistentCustomerCheckoutState;
class PersistentCustomerSpawnStation;
class SelfTreatmentState;
class WaitForWaitingRoom;

/// Ask to be sent to the station of an order.
class AskForStationParam : public ParamForState<AskForStationState> {
public:
    explicit AskForStationParam(std::shared_ptr<CustomerParameters::Order> order) : order(std::move(order)) {}

    std::shared_ptr<CustomerParameters::Order> order;

protected:
    bool HaveSameParams(const BaseParam& other) const override {
        return BaseParam::HaveSameParams(other) &&
               order == static_cast<const AskForStationParam&>(other).order;
    }
};

/// Go to the station of an order without being sent.
class AutomaticAssignStationParam : public AskForStationParam {
public:
    explicit AutomaticAssignStationParam(std::shared_ptr<CustomerParameters::Order> order)
        : AskForStationParam(std::move(order)) {
        stateType = &TypeOf<AutomaticAssignStationState>();
    }
};

/// Ask for the service of an order.
class AskForServiceParam : public ParamForState<AskForServiceState> {
public:
    explicit AskForServiceParam(std::shared_ptr<CustomerParameters::Order> order) : order(std::move(order)) {}

    std::shared_ptr<CustomerParameters::Order> order;

protected:
    bool HaveSameParams(const BaseParam& other) const override {
        return BaseParam::HaveSameParams(other) &&
               order == static_cast<const AskForServiceParam&>(other).order;
    }
};

/// Carry out the service of an order alone.
class SelfTreatmentParam : public ParamForState<SelfTreatmentState> {
public:
    explicit SelfTreatmentParam(std::shared_ptr<CustomerParameters::Order> order) : order(std::move(order)) {}

    std::shared_ptr<CustomerParameters::Order> order;
};

/// Wait a while for a seat.
class WaitForWaitingRoomParams : public ParamForState<WaitForWaitingRoom> {
public:
    explicit WaitForWaitingRoomParams(int waitTime) : waitTime(waitTime) {}

    int waitTime;  ///< Milliseconds of level time.
};

/// Ask for a place in the checkout's line.
class AskForCheckoutParam : public ParamForState<AskForCheckoutState> {};

/// Wait at a place in the checkout's line.
class CustomerCheckoutParam : public ParamForState<CustomerCheckoutState> {
public:
    explicit CustomerCheckoutParam(std::shared_ptr<CheckoutStation::Spot> spot) : spot(std::move(spot)) {}

    std::shared_ptr<CheckoutStation::Spot> spot;

protected:
    bool HaveSameParams(const BaseParam& other) const override {
        return BaseParam::HaveSameParams(other) &&
               spot == static_cast<const CustomerCheckoutParam&>(other).spot;
    }
};

/// Pay at the seat.
class CustomerStationaryCheckoutParam : public ParamForState<CustomerStationaryCheckoutState> {};

/// The orders of a customer who stays for the whole shift.
class PersistentAvailableParam : public ParamForState<PersistentAvailableState> {
public:
    Ref<PersistentCustomerSpawnStation> SpawnStation;

protected:
    bool HaveSameParams(const BaseParam& other) const override {
        return BaseParam::HaveSameParams(other) &&
               SpawnStation.Target() ==
                   static_cast<const PersistentAvailableParam&>(other).SpawnStation.Target();
    }
};
class PersistentBackToStationParam : public ParamForState<PersistentBackToStationState> {};
class PersistentCustomerCheckoutParam : public ParamForState<PersistentCustomerCheckoutState> {};
