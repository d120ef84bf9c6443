/*
 * Carries out one order at a button, from the question whether it can be done to the announcement
 * of its end. If a customer is still expected, the state stays idle and update asks again once the
 * station is occupied. The derived states here replace just the wait in the middle, so the events
 * around it and the step to the next order stay the same for them.
 */
#include "game/floor/hero/work_state.h"

#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"
#include "game/floor/buttons/restock_button.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/service_result.h"
#include "game/floor/stations/checkout_station.h"
#include "game/flow/objectives/base_objective.h"

void BaseWorkState::BeginWork(Ref<GameButton> button, Refusal onRefusal) {
    _hero = _context.As<Hero>();
    target = std::move(button);
    refusal = onRefusal;
    workStation = nullptr;
    TryToWork();
}

void BaseWorkState::update(float) {
    // The flag is set only for stations, which is why workStation needs no null check here.
    if (waitForCustomer && workStation->IsOccupied()) {
        TryToWork();
    }
}

void BaseWorkState::TryToWork() {
    // Cleared before the button is asked, since a refusal may set it again. If it stayed set after
    // a success, update would start the work anew in each frame.
    waitForCustomer = false;
    if (IsAbleToWorkOnButton(target)) {
        StartRoutine(DoTheWork());
    }
}

bool BaseWorkState::IsAbleToWorkOnButton(const Ref<GameButton>& button) {
    const bool isAble = button->CanHeroWorkOnButton(_hero);
    workStation = button.As<Station>();
    if (isAble) {
        return true;
    }
    const Ref<CheckoutStation> checkout = button.As<CheckoutStation>();
    // A reserved seat whose customer has not arrived makes the hero wait, and so does a customer
    // in the checkout line. Otherwise a refusal counts as a mistake, except at the checkout desk
    // and at buttons begun with DropOrder, where the order is dropped quietly.
    if (checkout ? checkout->ACustomerIsWaitingToCheckout() : workStation && workStation->IsReserved()) {
        waitForCustomer = true;
    } else if (!checkout && refusal == Refusal::Mistake) {
        GameEventSystem::Events().heroMistake.Invoke(Ref(button));
    } else {
        _hero->StopCurrentState();
    }
    return false;
}

Routine BaseWorkState::DoTheWork() {
    // A local copy keeps both events on the same button, even if target changes during the wait.
    const Ref<GameButton> button = target;
    GameEventSystem::Events().workStarting.Invoke(button);
    co_await WaitForEndOfWork();
    GameEventSystem::Events().workFinished.Invoke(button);
    // A listener that reported a mistake has moved the hero on already.
    if (_hero->CurrentState().get() == this) {
        _hero->OnActionFinished();
    }
}

Routine BaseWorkState::WaitForEndOfWork() {
    const Ref<Character> character = _hero->GetCharacter();
    character->ClipPlayerDirty = false;
    return WorkAnimation().PlayOn(character, workStation ? workStation->GetOccupantPosition() : std::nullopt);
}

Routine HeroRestockState::WaitForEndOfWork() {
    const std::shared_ptr<Restock> restock = myParam->button->restock;
    if (!restock->AnyItemNeedsRestocking()) {
        co_return;
    }
    WorkAnimation().StartPlayOn(_hero->GetCharacter());
    // The duration is in milliseconds: 1500 gives a period of 1.5 seconds. With a duration of 0
    // the loop waits one frame per round, so it still yields.
    const float period = static_cast<float>(WorkAnimation().duration) / 1000;
    while (restock->AnyItemNeedsRestocking()) {
        co_await (period > 0 ? Seconds(period) : NextFrame());
        restock->Execute();
        // Tested after Execute, so one round of restocking is done even if another order is
        // already waiting. A looping restock that can't be stopped goes on until nothing needs it.
        if (!restock->loop || (restock->canBeStopped && _hero->StateQueueCount() > 1)) {
            break;
        }
    }
    co_await WorkAnimation().Stop(_hero->GetCharacter());
}

Routine WorkOnObjectiveState::WaitForEndOfWork() {
    WorkAnimation().StartPlayOn(_hero->GetCharacter());
    co_await myParam->button->Work(_hero);
    co_await WorkAnimation().Stop(_hero->GetCharacter());
}
