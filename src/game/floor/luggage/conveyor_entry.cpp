/*
 * Brings the luggage dropped at one station onto the shared belt. A drop event for parentStation
 * spawns a piece, OnUpdate waits out a delay and then for a gap on the belt, and OnLuggageArrived
 * leads the piece from point to point until LuggageConveyor takes it over. currentLuggageState
 * goes from None through Spawned, Ready and Moving back to None, and lets one piece through at a
 * time.
 */
#include "game/floor/luggage/conveyor_entry.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"
#include "game/floor/luggage/luggage.h"
#include "game/floor/luggage/luggage_conveyor.h"
#include "game/floor/services/service.h"

void ConveyorEntry::Describe(Type<ConveyorEntry>& type) {
    type.Field("parentStation", &ConveyorEntry::parentStation);
    type.Field("path", &ConveyorEntry::path);
    type.Field("conveyorPoint", &ConveyorEntry::conveyorPoint);
    type.Field("conveyorBackground", &ConveyorEntry::conveyorBackground);
    type.Field("delay", &ConveyorEntry::delay);
    type.Field("luggageSpeed", &ConveyorEntry::luggageSpeed);
    type.Field("minimalDistanceLeft", &ConveyorEntry::minimalDistanceLeft);
    type.Field("minimalDistanceRight", &ConveyorEntry::minimalDistanceRight);
}
REGISTER_TYPE(ConveyorEntry);

void ConveyorEntry::OnEnable() {
    // An entry enabled again while its piece is moving shows a running belt at once.
    RunBackground(currentLuggageState == LuggageState::Moving);
    const auto events = GameEventSystem::Context(this);
    events->customerDropLuggage.AddListener({this, &ConveyorEntry::OnCustomerDropLuggage});
    events->customerFinishedWork.AddListener({this, &ConveyorEntry::OnCustomerFinishedWork});
    events->stationBreak.AddListener({this, [this] { conveyorBeltBroken = true; }});
    events->stationFixed.AddListener({this, [this] { conveyorBeltBroken = false; }});
}

void ConveyorEntry::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Every entry raises it, for whichever station; hearing it again does no harm.
void ConveyorEntry::OnCustomerFinishedWork(const Ref<Customer>& customer) {
    const Customer::Order order = customer ? customer->currentOrder() : nullptr;
    if (order && order->service.As<TreatmentWithLuggage>()) {
        // Sent as an event, so the entry whose parentStation matches can act on it, whichever
        // entry noticed the work was finished.
        GameEventSystem::Events().customerDropLuggage.Invoke(customer);
    }
}

void ConveyorEntry::OnCustomerDropLuggage(const Ref<Customer>& customer) {
    if (customer->GetLuggage() && customer->currentStation == parentStation) {
        SpawnLuggage(customer->GetLuggage());
    }
}

void ConveyorEntry::SpawnLuggage(const Ref<Luggage>& luggage) {
    // Makes a repeated drop event harmless: the first one has already left the state at Spawned.
    if (currentLuggageState != LuggageState::None) {
        return;
    }
    currentLuggage = luggage->InstantiateForConveyor(LuggageConveyor::Instance()->GetTransform());
    currentLuggage->GetTransform()->SetPosition(path.at(0)->position());
    currentLuggage->GetTransform()->SetLocalRotation(path.at(0)->rotatorRotation());
    currentDelay = delay;
    currentLuggageState = LuggageState::Spawned;
}

void ConveyorEntry::OnUpdate() {
    if (currentLuggageState == LuggageState::Spawned) {
        // The delay is in milliseconds, and each frame is cut to whole ones: 0.0167 seconds takes
        // off 16.
        currentDelay -= TruncateToInt(Time::Delta() * 1000);
        if (currentDelay <= 0) {
            // A state of its own, because the belt may be blocked for a while; OnUpdate asks again
            // every frame.
            currentLuggageState = LuggageState::Ready;
        }
    } else if (currentLuggageState == LuggageState::Ready && IsAbleToMove()) {
        MoveCurrentLuggage();
    }
}

bool ConveyorEntry::IsAbleToMove() const {
    const Vector3 here = currentLuggage->GetTransform()->Position();
    const auto isInTheWay = [&](const Ref<MovingLuggage>& other) {
        const Vector3 there = other->GetTransform()->Position();
        // The gap needed depends on the side. With 2 on the right and 1 on the left, a piece 1.5
        // away blocks from the right but not from the left. An equal x counts as left.
        return Distance(here, there) < (there.x > here.x ? minimalDistanceRight : minimalDistanceLeft);
    };
    // A broken belt holds back only a piece that has not set off; OnLuggageArrived does not ask.
    // An empty belt is never in the way.
    return !conveyorBeltBroken &&
           std::ranges::none_of(LuggageConveyor::Instance()->GetMovingLuggages(), isInTheWay);
}

void ConveyorEntry::MoveCurrentLuggage() {
    // Covers only the first stretch; OnLuggageArrived sets each following one.
    currentLuggage->SetPath(path.at(0), path.at(1), luggageSpeed, {this, &ConveyorEntry::OnLuggageArrived});
    currentLuggageState = LuggageState::Moving;
    RunBackground(true);
}

Ref<ConveyorPoint> ConveyorEntry::GetNextPathPoint(const Ref<ConveyorPoint>& point) const {
    return ConveyorPoint::After(point, path, conveyorPoint);
}

void ConveyorEntry::OnLuggageArrived(const Ref<MovingLuggage>& luggage, const Ref<ConveyorPoint>& point) {
    if (point != conveyorPoint) {
        luggage->SetPath(point, GetNextPathPoint(point), luggageSpeed,
                         {this, &ConveyorEntry::OnLuggageArrived});
        return;
    }
    // From here the belt moves the piece. The entry then drops its own reference and returns to
    // None, which lets the next drop spawn.
    LuggageConveyor::Instance()->AddMovingLuggage(luggage, conveyorPoint);
    currentLuggageState = LuggageState::None;
    currentLuggage = nullptr;
    RunBackground(false);
}

void ConveyorEntry::RunBackground(bool runs) const {
    if (conveyorBackground) {
        conveyorBackground->SetSpeed(runs ? 1 : 0);
    }
}

void ConveyorEntry::SanityCheck() {
    QXFComponent::SanityCheck();
    // MoveCurrentLuggage reads the first two points, and without conveyorPoint OnLuggageArrived
    // could not tell where the path ends.
    if (path.size() < 2 || !conveyorPoint) {
        LogError(Name() + " needs a path of at least two points, and a point of the belt");
    }
}
