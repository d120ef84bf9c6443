/*
 * Walks a customer to a destination and tells the station of the arrival. The base walk moves the
 * figure and ends in Arrived. If a cinematic is playing by then, the customer stops and takes up
 * the pose, but the station and the action's end must wait: update calls Arrived again, from the
 * top, once the cinematic is over.
 */
#include "game/characters/states/customer_move_to_state.h"

#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/customers/customer.h"
#include "game/floor/stations/station.h"
#include "game/flow/scheduling/level_scheduler.h"

void CustomerMoveToState::begin() {
    _customer = _context.As<Customer>();
    delayedArrived = false;
    // Before the walk, which may arrive at once and take up the next pose.
    _customer->SetCurrentWaitingAnimation("", false);
    MoveToState::begin();
}

void CustomerMoveToState::OnStartMoving() {
    MoveToState::OnStartMoving();
    GameEventSystem::Events().customerStartedMoving.Invoke(_customer);
    _customer->ChangeLuggageParent(_customer->GetCharacter()->rightHand, 1);
}

void CustomerMoveToState::update(float dt) {
    if (!delayedArrived) {
        // The base walk stands still on a zero step, so the frame's own time takes its place.
        MoveToState::update(dt == 0 ? Time::Delta() : dt);
    } else if (!LevelScheduler::IsPlayingCinematic()) {
        delayedArrived = false;
        Arrived();
    }
}

void CustomerMoveToState::Arrived() {
    // Null when the destination is not a station: the customer then gets no waiting pose, and only
    // the action is finished.
    const Ref<Station> station = myParam->Destination().As<Station>();
    if (station) {
        _customer->SetCurrentWaitingAnimation(station->customerWaitingAnimation, true);
        if (_customer->currentStation) {
            _customer->ChangeLuggageParent(_customer->currentStation->luggagePoint);
        }
    }
    StopAndFaceDestination();
    if (LevelScheduler::IsPlayingCinematic()) {
        delayedArrived = true;
        return;
    }
    if (station) {
        station->CustomerHasArrived(_customer);
    }
    _context->OnActionFinished();
}

void CustomerMoveToState::StayingPut(std::vector<Vector3>& staying) const {
    staying.clear();
    for (const Ref<Customer>& other : Customer::customers) {
        const Ref<Character> figure =
            other && other != _customer && other->IsActiveAndEnabled() ? other->GetCharacter() : nullptr;
        // Null for the walker itself and for guests who are gone or inactive, none of whom is to
        // be gone round.
        if (!figure) {
            continue;
        }
        // Transform positions must be brought onto the navigation floor, where the walk is
        // planned. A walker on the way out is left out, since they will not stay.
        if (!figure->run) {
            staying.push_back(PlaneProj::Instance()->WorldToNavmesh(other->GetTransform()->Position()));
        } else if (const auto walk = std::dynamic_pointer_cast<MoveToState>(other->CurrentState());
                   walk && walk->myParam && !other->IsExiting()) {
            // Where they are about to sit or stand.
            staying.push_back(walk->EndPosition());
        }
    }
}
