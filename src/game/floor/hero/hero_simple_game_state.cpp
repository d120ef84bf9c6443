/*
 * Plays the hero's part at a station where a gesture game may be running. Listeners note whether a
 * game has started, and the work routine then either plays the ordinary timed work or holds the
 * hero until the game is over. Meanwhile each progress event of a gesture that has a hero clip
 * sets how far that clip has advanced.
 */
#include "game/floor/hero/hero_simple_game_state.h"

#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/checkout_states.h"
#include "game/floor/customers/customer.h"
#include "game/floor/gestures/base_gesture.h"
#include "game/floor/hero/hero.h"

HeroSimpleGameState::EndOfGameYieldInstruction::EndOfGameYieldInstruction(Ref<Station> station)
    : station(std::move(station)) {
    GameEventSystem::Context(this)->simpleGameFinished.AddListener(
        {this, &EndOfGameYieldInstruction::OnGameFinished});
}

// The listener points at this object, which lives no longer than the co_await expression that made
// it.
HeroSimpleGameState::EndOfGameYieldInstruction::~EndOfGameYieldInstruction() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

bool HeroSimpleGameState::EndOfGameYieldInstruction::keepWaiting() {
    // The occupant is looked up at each check, so the wait also ends if the customer leaves or
    // asks to pay and simpleGameFinished never comes.
    const Ref<Customer> occupant = station->GetOccupant();
    return _keepWaiting && occupant && !occupant->IsInState<AskForCheckoutState>();
}

void HeroSimpleGameState::begin() {
    gameIsRunning = false;
    {
        // The listeners come before WorkState::begin, because that may start the work at once, and
        // a game that starts in answer to it would otherwise go unnoticed.
        const auto events = GameEventSystem::Context(this);
        events->onGestureProgress.AddListener({this, &HeroSimpleGameState::OnGestureProgress});
        events->simpleGameStarted.AddListener({this, &HeroSimpleGameState::OnGameStarted});
        events->simpleGameFinished.AddListener({this, &HeroSimpleGameState::OnGameFinished});
    }
    WorkState::begin();
    gestureAnimation.reset();
}

void HeroSimpleGameState::end() {
    GameEventSystem::UnregisterFromAllEvents(this);
    gestureAnimation.reset();
    WorkState::end();
}

Routine HeroSimpleGameState::WaitForEndOfWork() {
    // An order that was queued for an earlier request may meet one that has no game.
    if (!gameIsRunning) {
        co_await WorkState::WaitForEndOfWork();
        co_return;
    }
    WorkAnimation().StartPlayOn(_hero->GetCharacter(), workStation->GetOccupantPosition());
    co_await EndOfGameYieldInstruction(workStation);
    // Stops the gesture's clip if one took over, otherwise the station's own animation that was
    // started above.
    co_await gestureAnimation.value_or(WorkAnimation()).Stop(_hero->GetCharacter());
}

void HeroSimpleGameState::OnGestureProgress(const Ref<BaseGesture>& gesture) {
    if (!gesture->heroAnimation.HasClip()) {
        return;
    }
    if (!gestureAnimation) {
        gestureAnimation = gesture->heroAnimation;
        gestureAnimation->StartPlayOn(_hero->GetCharacter());
    }
    gestureAnimation->SetAdvance(_hero->GetCharacter(), gesture->AnimProgess());
}
