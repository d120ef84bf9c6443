/*
 * Gives new customers a seat or, if none is free, a place in a queue. ReserveWaitingStation makes
 * that choice, and OnUpdate calls it again for the first in the queue once a seat is free. A
 * queued customer who exits is removed and announced as having left.
 */
#include "game/floor/stations/waiting_room.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"

void WaitingRoom::Describe(Type<WaitingRoom>& type) {
    type.Field("stations", &WaitingRoom::stations);
    type.Field("prioritizeUpgradedStations", &WaitingRoom::prioritizeUpgradedStations);
    type.Field("extraCustomerPoint", &WaitingRoom::extraCustomerPoint);
    type.Field("extraClientWaitTime", &WaitingRoom::extraClientWaitTime);
    type.Field("extraCustomerLuggagePoint", &WaitingRoom::extraCustomerLuggagePoint);
    type.Field("extraCustomerWaitingAnimation", &WaitingRoom::extraCustomerWaitingAnimation);
}
REGISTER_TYPE(WaitingRoom);

Routine WaitingRoom::Init() {
    GameEventSystem::Events().customerExit.AddListener({this, &WaitingRoom::OnCustomerExit}, this);
    return {};
}

void WaitingRoom::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

Ref<WaitingStation> WaitingRoom::GetFirstEmptyStation() const {
    // With the priority on, the first pass accepts only upgraded seats and the second accepts any:
    // of a plain and an upgraded free seat, the second is returned although it comes later in the
    // list.
    for (bool onlyUpgraded : {prioritizeUpgradedStations, false}) {
        for (const Ref<WaitingStation>& seat : stations) {
            if (seat->IsActiveAndEnabled() && seat->IsFree() && (!onlyUpgraded || seat->IsUpgraded())) {
                return seat;
            }
        }
    }
    return {};
}

void WaitingRoom::AddCustomerToQueue(const Ref<Customer>& customer) {
    // Keeps a customer from being queued twice, which would later reserve two seats.
    if (std::ranges::count(_customerQueue, customer) == 0) {
        _customerQueue.push_back(customer);
    }
}

void WaitingRoom::ReserveWaitingStation(const Ref<Customer>& customer) {
    if (const Ref<WaitingStation> seat = GetFirstEmptyStation()) {
        seat->ReserveStation(customer);
        customer->GiveWaitingStation(seat);
    } else {
        AddCustomerToQueue(customer);
    }
}

bool WaitingRoom::IsFull() const {
    return std::ranges::none_of(stations, [](const Ref<WaitingStation>& seat) { return seat->IsFree(); });
}

void WaitingRoom::OnUpdate() {
    // The result screen destroys customers without their exit.
    std::erase(_customerQueue, nullptr);
    if (!_customerQueue.empty() && GetFirstEmptyStation()) {
        // A copy, since erasing the front would invalidate a reference to it. At most one customer
        // is seated per update.
        const Ref<Customer> first = _customerQueue.front();
        _customerQueue.erase(_customerQueue.begin());
        ReserveWaitingStation(first);
    }
}

void WaitingRoom::OnCustomerExit(const Ref<Customer>& customer) {
    // Only for those still in the queue. For a seated customer, WaitingStation::FreeStation sends
    // this event.
    if (std::erase(_customerQueue, customer) > 0) {
        GameEventSystem::Events().customerLeftWaitingStation.Invoke(customer);
    }
}
