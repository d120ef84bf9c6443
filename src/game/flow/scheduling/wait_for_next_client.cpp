/*
 * Two conditions that follow a level's customers. One walks through the level's orders, and each
 * switch sets the wait to the time of the order it hands out. The other keeps tallies of
 * persistent and normal customers, filled from the orders at construction and then adjusted as
 * customers are created and leave. Both listen to game events under their own address and must
 * unregister before they are destroyed.
 */
#include "game/flow/scheduling/wait_for_next_client.h"

#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_parameters.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/customer_caller.h"
#include "game/flow/scheduling/level_scheduler.h"

// The name is enough for the type test in OneClient.
class PersistentCustomer;

WaitForNextClient::WaitForNextClient()
    : WaitForLevelTime(0), level(LevelScheduler::CurrentLevel().As<CustomerLevel>()) {
    customerListCount = level ? static_cast<int>(level->CustomerOrderList().size()) : 0;
    // Without a customer level, or without orders, nothing is listened to and SwitchToNextClient
    // has nothing to hand out.
    if (customerListCount == 0) {
        return;
    }
    customerCaller = GameParameters::Instance()->GetCustomerCaller();
    const auto events = GameEventSystem::Context(this);
    // OnCallNextClient uses the caller unchecked, so it is bound only if there is one.
    if (customerCaller) {
        events->nextClientCalled.AddListener({this, &WaitForNextClient::OnCallNextClient});
    }
    events->onClearLevel.AddListener({this, &WaitForNextClient::Shutdown});
}

WaitForNextClient::~WaitForNextClient() {
    Shutdown();
}

std::shared_ptr<CustomerParameters> WaitForNextClient::SwitchToNextClient() {
    // Once the orders counted at construction are used up, the result is null and the wait keeps
    // its last time.
    if (nextCustomerIndex >= customerListCount) {
        return nullptr;
    }
    const std::shared_ptr<CustomerParameters> order = level->CustomerOrderList().at(nextCustomerIndex++);
    Set(order->GetTime());
    return order;
}

// Gained time counts as passed: after a gain of 5000, an order for 20000 is due when the level
// clock shows 15000.
int WaitForNextClient::LevelTime() const {
    return LevelScheduler::TotalGainedTime() + LevelScheduler::LevelTime();
}

void WaitForNextClient::OnCallNextClient() {
    customerCaller->CallCustomer(*this);
}

// Can run twice, when the level is cleared and again on destruction.
void WaitForNextClient::Shutdown() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

WaitForAllClientExited::WaitForAllClientExited() {
    const auto level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    if (!level) {
        return;
    }
    for (const std::shared_ptr<CustomerParameters>& order : level->CustomerOrderList()) {
        ++(order->IsPersistant() ? persistentClientCount : normalClientCount);
    }
    // Both for as long as it lives: a call can still add a customer after the floor has once been empty.
    const auto events = GameEventSystem::Context(this);
    events->customerExit.AddListener({this, &WaitForAllClientExited::OneClient});
    events->createCustomer.AddListener({this, &WaitForAllClientExited::AddClient});
}

WaitForAllClientExited::~WaitForAllClientExited() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void WaitForAllClientExited::OneClient(const Ref<Customer>& customer) {
    // An empty reference counts as a persistent customer, and testing it first keeps GetType from
    // being called on it.
    --(!customer || customer->GetType().IsA<PersistentCustomer>() ? persistentClientCount
                                                                  : normalClientCount);
}
