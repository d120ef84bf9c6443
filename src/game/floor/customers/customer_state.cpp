/*
 * Fetches the customer from the state's context on entry and ends the state's event subscriptions
 * on exit, so derived states may use _customer only once begin has run.
 */
#include "game/floor/customers/customer_state.h"

#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"

void CustomerState::begin() {
    CharacterState::begin();
    _customer = _context.As<Customer>();
}

void CustomerState::end() {
    CharacterState::end();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CustomerState::StartMoodTimers(const Ref<StationParameters>& place) const {
    _customer->mood->SetStateToBeforeMoodDropping(place->beforeCustomerMoodDroppingDuration,
                                                  place->customerMoodDroppingDuration);
}

bool CustomerState::Passes(int limit, float dt) const {
    // At 990 ms with dt 0.02 the window runs from 990 up to but not including 1010, so a limit of
    // 1000 passes now and not in a tick that starts at 1010.
    return timeInState <= static_cast<float>(limit) && static_cast<float>(limit) < timeInState + dt * 1000;
}
