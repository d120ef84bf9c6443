/*
 * Announces the checkout of whoever sits at the order's station, plays an optional animation there
 * and then ends the order. The announcement comes first, so listeners hear of it before the
 * animation has played. A cheat switches the checkout method in the shared game parameters.
 */
#include "game/floor/hero/hero_stationary_checkout_state.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/debug/cheat_function.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/stations/station.h"
#include "game/flow/parameters/game_parameters.h"

void HeroStationaryCheckoutState::Describe(Type<HeroStationaryCheckoutState>& type) {
    AddCheat(type, CheatCategory::InGame, "ToggleImmediateCheckout", &ToggleImmediateCheckout)
        .LabelFrom("ShowImmediateCheckout", &ShowImmediateCheckout);
}
REGISTER_TYPE(HeroStationaryCheckoutState);

void HeroStationaryCheckoutState::ToggleImmediateCheckout() {
    using enum GameParameters::CheckoutMethod;
    // This is a reference, so the assignment below changes the shared parameters themselves. Three
    // calls lead from Classic through Stationary and Immediate back to Classic.
    GameParameters::CheckoutMethod& method = GameParameters::Instance()->checkoutMethod;
    method = method == Classic ? Stationary : method == Stationary ? Immediate : Classic;
}

std::string HeroStationaryCheckoutState::ShowImmediateCheckout() {
    return "Toggle immediate checkout " + EnumName(GameParameters::Instance()->checkoutMethod);
}

void HeroStationaryCheckoutState::begin() {
    CharacterState::begin();
    myParam = ParamAs<HeroStationaryCheckoutStateParam>();
    // The order names the station and not the customer, so the one announced is the occupant at
    // the moment the state begins.
    GameEventSystem::Events().heroFinishedStationaryCheckout.Invoke(myParam->station->GetOccupant());
    StartRoutine(Checkout());
}

Routine HeroStationaryCheckoutState::Checkout() {
    // Without an animation in the parameters, the order ends as soon as the routine runs.
    if (const auto animation = GameParameters::Instance()->stationaryCheckoutHeroAnimation) {
        co_await animation->PlayOn(_context->GetCharacter(), myParam->station->GetOccupantPosition());
    }
    _context->OnActionFinished();
}
