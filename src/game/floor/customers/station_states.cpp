/*
 * Takes a guest from wanting a station to walking there. It either shows the wanted kind in a
 * balloon and reacts to the player's clicks, or looks for a free station by itself on each update.
 * Both ways reach a free station through GoToStation, which moves the reservation and starts the
 * walk with the order queued behind it. A separate state is for a guest who has no seat yet: it
 * stands aside until customerSpawned is raised or its waiting time is over.
 */
#include "game/floor/customers/station_states.h"

#include "framework/core/events/game_event_system.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/character_parameters.h"
#include "game/characters/states/customer_params.h"
#include "game/characters/states/move_to_param.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/stations/waiting_room.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/wait_for_level_time.h"

void AskForStationState::begin() {
    CustomerState::begin();
    ignoreEvents = false;
    myParams = ParamAs<AskForStationParam>();
    // Looked up before PrepareCustomer, which makes the balloon from this station's parameters.
    currentStationAsked = Station::GetBestAvailableStationWithParameters(WantedKind());
    PrepareCustomer();
    StartMoodTimers(_customer->currentStation->parameters);
    GameEventSystem::Events().customerAskStation.Invoke(_customer);
}

const Ref<StationParameters>& AskForStationState::WantedKind() const {
    return myParams->order->station;
}

void AskForStationState::PrepareCustomer() {
    selected = false;
    _customer->CreateStationBalloon(currentStationAsked->parameters);
    _customer->OrientForNextStation();
    const auto events = GameEventSystem::Context(this);
    events->gameButtonClicked.AddListener({this, &AskForStationState::OnGameButtonClicked});
    events->stationClicked.AddListener({this, &AskForStationState::StationClicked});
    events->stationBalloonClicked.AddListener({this, &AskForStationState::OnStationBalloonClicked});
    events->customerUnSelectRequest.AddListener({this, &AskForStationState::OnCustomerUnselectRequest});
}

void AskForStationState::update(float dt) {
    if (Passes(GameParameters::Instance()->timeForQuickAssign, dt)) {
        GameEventSystem::Events().quickAssignExpired.Invoke(_customer);
    }
    if (_customer->mood->IsDead()) {
        OnDeselected();
        _customer->OnMoodDeadWhileAsking();
    } else if (const Ref<Balloon> balloon = _customer->GetCharacter()->GetBalloon()) {
        // The best station can change while the guest waits, so it is looked up again on each
        // update that finds a balloon. The sprite is changed only when the result differs from the
        // last one.
        const Ref<Station> best = Station::GetBestAvailableStationWithParameters(WantedKind());
        if (std::exchange(currentStationAsked, best) != best) {
            balloon->ChangeBalloonDisplayedSprite(best->GetBallonSprite());
        }
    }
    CustomerState::update(dt);
}

void AskForStationState::end() {
    // Set first, so that handlers called during the rest of the clean-up already do nothing.
    ignoreEvents = true;
    StopAllRoutines();
    OnDeselected();
    CustomerState::end();
}

void AskForStationState::OnSelected() {
    // The exchange returns the old value, so selecting a guest twice runs the steps below once.
    if (!std::exchange(selected, true)) {
        _customer->OnSelected();
        Hero::Instance()->aCustomerIsSelected = true;
    }
}

void AskForStationState::OnDeselected() {
    selected = false;
    _customer->OnDeselected();
}

void AskForStationState::OnGameButtonClicked(const Ref<GameButton>& button) {
    // Stations are left to StationClicked, which needs `selected` to be still set when it handles
    // the same click.
    if (!ignoreEvents && !button.As<Station>()) {
        OnDeselected();
    }
}

void AskForStationState::OnStationBalloonClicked(const Ref<Customer>& customer) {
    if (ignoreEvents) {
        return;
    }
    if (customer == _customer) {
        OnSelected();
    } else if (_customer->handUp) {
        OnDeselected();
        if (Customer::TryToSwapCustomersStations(_customer, customer)) {
            customer->OnDeselected();
        }
    }
}

void AskForStationState::StationClicked(const Ref<Station>& station) {
    if (ignoreEvents) {
        return;
    }
    // A click on the guest's own station selects it, and this is tested before `selected` because
    // it is how a selection can begin.
    if (station->GetOccupant() == _customer) {
        OnSelected();
        return;
    }
    if (!selected) {
        return;
    }
    OnDeselected();
    const bool isWanted = StationParameters::AreEqual(station->parameters, WantedKind());
    // A free station of the wanted kind is taken. An occupied one of that kind leads to a swap,
    // and blinks only if the swap is refused. A station of another kind blinks at once with no
    // swap tried, and so does a wanted one that is neither free nor occupied.
    if (isWanted && station->IsFree()) {
        GoToStation(station);
    } else if (!isWanted || !station->IsOccupied() ||
               !Customer::TryToSwapCustomersStations(_customer, station->GetOccupant())) {
        station->ErrorBlink();
    }
}

void AskForStationState::GoToStation(Ref<Station> station) {
    _customer->mood->RefillCurrentHeart();
    _customer->mood->FreezeMood();
    OnGotoStation();
    // The old station is released before currentStation is overwritten, since that is the
    // reference used to reach it. The current order is queued before the state changes, so that it
    // is there to follow the walk.
    _customer->currentStation->FreeStation();
    station->ReserveStation(_customer);
    _customer->currentStation = station;
    _customer->EnqueueStateParam(_customer->GetCurrentOrderParam());
    _machine->changeState(std::make_shared<MoveToParam>(station));
}

void AskForStationState::OnGotoStation() {
    if (timeInState < static_cast<float>(GameParameters::Instance()->timeForQuickAssign)) {
        GameEventSystem::Events().quickAssign.Invoke(_customer);
    }
    if (const Ref<Character>& character = _customer->GetCharacter(); character->voicePack) {
        character->PlaySFX(character->voicePack->sendCustomerToStation);
    }
}

void AskForStationState::OnCustomerUnselectRequest(const Ref<Customer>& customer) {
    if (customer == _customer) {
        OnDeselected();
    }
}

void AutomaticAssignStationState::PrepareCustomer() {
    // Called from the base begin in place of the base version, so this guest gets no balloon and
    // listens to no clicks.
    potentialStations.clear();
    Station::GetMatchingStations(WantedKind(), potentialStations);
    // Sorted by rising upgrade level and searched from the back in update. Levels 1, 0, 2 become
    // 0, 1, 2; if the station of level 2 is taken, the one of level 1 is tried next. Among equal
    // levels the later one in the list wins.
    std::ranges::stable_sort(potentialStations, {},
                             [](const Ref<Station>& station) { return station->CurrentUpgradeLevel(); });
}

void AutomaticAssignStationState::update(float dt) {
    const auto free = std::find_if(potentialStations.rbegin(), potentialStations.rend(),
                                   [](const Ref<Station>& station) { return station && station->IsFree(); });
    if (free != potentialStations.rend()) {
        // The base update is skipped here because GoToStation has already asked for another state.
        GoToStation(*free);
    } else {
        AskForStationState::update(dt);
    }
}

void WaitForWaitingRoom::begin() {
    CustomerState::begin();
    if (const Ref<WaitingRoom> room = WaitingRoom::Instance(); room->extraCustomerLuggagePoint) {
        _customer->SetCurrentWaitingAnimation(room->extraCustomerWaitingAnimation, true);
        _customer->ChangeLuggageParent(room->extraCustomerLuggagePoint);
    }
    // Finish has two triggers, this event and the end of WaitABit, and the earlier one ends the
    // wait.
    GameEventSystem::Events().customerSpawned.AddListener({this, &WaitForWaitingRoom::Finish}, this);
    AskForASeat();
    StartRoutine(WaitABit(ParamAs<WaitForWaitingRoomParams>()->waitTime));
}

void WaitForWaitingRoom::AskForASeat() {
    const std::vector<Ref<WaitingStation>>& seats = WaitingRoom::Instance()->stations;
    // With no seats, or an empty first entry, the guest waits without a balloon.
    if (seats.empty() || !seats.front()) {
        return;
    }
    const Ref<WaitingStation>& seat = seats.front();
    _customer->CreateStationBalloon(seat->parameters);
    _customer->GetCharacter()->GetBalloon()->ChangeBalloonDisplayedSprite(seat->GetSprite());
    _customer->GetCharacter()->LookAtPosition(seat->GetTransform()->Position(), false);
}

Routine WaitForWaitingRoom::WaitABit(int waitTime) {
    GameEventSystem::Events().waitingRoomFull.Invoke(_customer);
    co_await WaitForDurationInLevel(waitTime);
    Finish();
}

void WaitForWaitingRoom::Finish() {
    // Keeps a late trigger from finishing whatever action the guest has gone on to.
    if (_customer->IsInState<WaitForWaitingRoom>()) {
        _customer->OnActionFinished();
    }
}

void WaitForWaitingRoom::end() {
    CustomerState::end();
    _customer->GetCharacter()->CloseBalloon();
    // The luggage goes back to the hand only while the guest's object is active.
    if (_customer->Owner()->IsActive()) {
        _customer->ChangeLuggageParent(_customer->GetCharacter()->rightHand, 1);
    }
}
