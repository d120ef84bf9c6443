/*
 * Wraps the base walk in the hero's events, each carrying the destination of the current order, or
 * null without a walking order.
 */
#include "game/characters/states/hero_move_to_state.h"

#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"

Ref<ICharacterDestination> HeroMoveToState::Destination() const {
    const auto order = ParamAs<MoveToParam>();
    return order ? order->Destination() : nullptr;
}

void HeroMoveToState::begin() {
    // Sent before the base call, which arrives at once if the hero already stands at the end, so
    // that the start still precedes the arrival.
    GameEventSystem::Events().heroStartsMoving.Invoke(Destination());
    MoveToState::begin();
}

void HeroMoveToState::Arrived() {
    GameEventSystem::Events().heroArrivedAtDestination.Invoke(Destination());
    MoveToState::Arrived();
}

void HeroMoveToState::end() {
    MoveToState::end();
    GameEventSystem::Events().heroStoppedMoving.Invoke(Destination());
    GameEventSystem::UnregisterFromAllEvents(this);
}

void HeroMoveToState::OnMistake() {
    // The state that follows would otherwise run on the spot.
    _context->GetCharacter()->run = false;
    GameEventSystem::Events().heroMistake.Invoke({});
}
