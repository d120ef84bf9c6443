#pragma once

#include "framework/core/containers/base_param.h"
#include "game/characters/animation/timed_animation.h"

class BaseObjective;
class Customer;
class Delivery;
class DeliveryObjective;
class HeroCheckoutState;
class HeroRestockState;
class HeroSimpleGameState;
class HeroStationaryCheckoutState;
class RestockButton;
class Station;
class WorkOnObjectiveState;
template <class T>
class WorkState;

/// The hero's order to check out the customers in line.
class HeroCheckoutParam : public ParamForState<HeroCheckoutState> {};

/// The hero's order to check out a customer at its seat.
class HeroStationaryCheckoutStateParam : public ParamForState<HeroStationaryCheckoutState> {
public:
    explicit HeroStationaryCheckoutStateParam(Ref<Station> station) : station(std::move(station)) {}

    Ref<Station> station;
};

/// The hero's order to work at a button of kind `T`. Only orders for stations ever compare equal.
template <class T>
class WorkStateParam : public ParamForState<WorkState<T>> {
public:
    explicit WorkStateParam(Ref<T> button) : button(std::move(button)) {}

    std::string ToString() const override {
        return BaseParam::ToString() + " " + (button ? button.template As<Object>()->Name() : "DESTROYED");
    }

    Ref<T> button;
    TimedAnimation timedAnimation;

protected:
    virtual bool IsStationOrder() const { return false; }

    bool HaveSameParams(const BaseParam& other) const override {
        return BaseParam::HaveSameParams(other) && IsStationOrder() &&
               button.Target() == static_cast<const WorkStateParam&>(other).button.Target();
    }
};

/// Serve one customer at a station.
class StationWorkStateParam : public WorkStateParam<Station> {
public:
    explicit StationWorkStateParam(Ref<Station> station) : WorkStateParam(std::move(station)) {}

    std::string ToString() const override;

    Ref<Customer> customer;

protected:
    bool IsStationOrder() const override { return true; }
    bool HaveSameParams(const BaseParam& other) const override;
};

/// Serve a customer for as long as a gesture game lasts.
class HeroSimpleGameStateParam : public StationWorkStateParam {
public:
    explicit HeroSimpleGameStateParam(Ref<Station> station) : StationWorkStateParam(std::move(station)) {
        stateType = &TypeOf<HeroSimpleGameState>();
    }
};

/// Refill the shelves.
class HeroRestockStateParam : public WorkStateParam<RestockButton> {
public:
    explicit HeroRestockStateParam(Ref<RestockButton> button) : WorkStateParam(std::move(button)) {
        stateType = &TypeOf<HeroRestockState>();
    }
};

/// Work at an objective, with its own animation.
class WorkOnObjectiveStateParam : public WorkStateParam<BaseObjective> {
public:
    explicit WorkOnObjectiveStateParam(Ref<BaseObjective> objective);
};

/// Take a delivery from the delivery man.
class ReceiveDeliveryStateParam : public WorkStateParam<DeliveryObjective> {
public:
    explicit ReceiveDeliveryStateParam(Ref<DeliveryObjective> objective)
        : WorkStateParam(std::move(objective)) {}
};

/// The base of the delivery man's orders, for the state `T`.
template <class T>
class DeliveryStateParam : public ParamForState<T> {
public:
    explicit DeliveryStateParam(std::shared_ptr<Delivery> delivery) : delivery(std::move(delivery)) {}

    std::shared_ptr<Delivery> delivery;
};
