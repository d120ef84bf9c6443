/*
 * Carries pieces along a row of points, one leg at a time. SetupMovingLuggage puts a piece on the
 * belt and starts its first leg, and each arrival calls OnLuggageArrived, which starts the next
 * leg or destroys the piece at the last point. Pieces come from the timer in OnUpdate or through
 * AddMovingLuggage, and movingLuggages lists both kinds until they reach the end.
 */
#include "game/floor/luggage/luggage_conveyor.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/collections_extensions.h"

void LuggageConveyor::Describe(Type<LuggageConveyor>& type) {
    type.Field("conveyorPoints", &LuggageConveyor::conveyorPoints);
    type.Field("luggageTemplates", &LuggageConveyor::luggageTemplates);
    type.Field("luggagesSpeed", &LuggageConveyor::luggagesSpeed);
    type.Field("spawnAutomatically", &LuggageConveyor::spawnAutomatically);
    type.Field("spawnDelay", &LuggageConveyor::spawnDelay);
    type.Method("SetSpawnAutomatically", &LuggageConveyor::SetSpawnAutomatically);
}
REGISTER_TYPE(LuggageConveyor);

// The flag starts as false, so the belt spawns nothing until one of these events sets it. It
// governs spawning only: pieces already on their way still get their next legs.
void LuggageConveyor::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener({this, [this] { shouldUpdate = true; }});
    events->stationFixed.AddListener({this, [this] { shouldUpdate = true; }});
    events->levelFinished.AddListener({this, [this] { shouldUpdate = false; }});
    events->stationBreak.AddListener({this, [this] { shouldUpdate = false; }});
}

void LuggageConveyor::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LuggageConveyor::OnUpdate() {
    if (!shouldUpdate || !spawnAutomatically) {
        return;
    }
    // The delay starts at 0, so the first active update spawns a piece at once. After that, a
    // delay of 2000 lasts 100 updates of 20 milliseconds. While spawning is off, the remainder is
    // kept.
    spawnTimeDelay -= TruncateToInt(Time::Delta() * 1000);
    if (spawnTimeDelay <= 0) {
        SpawnRandomLuggage();
    }
}

void LuggageConveyor::SpawnRandomLuggage() {
    const Ref<MovingLuggage> kind = CollectionsExtensions::GetElementAtRandomIndex(luggageTemplates);
    SetupMovingLuggage(Instantiate(kind, GetTransform()), conveyorPoints.at(0), conveyorPoints.at(1));
    spawnTimeDelay = spawnDelay.Value();
}

void LuggageConveyor::AddMovingLuggage(const Ref<MovingLuggage>& luggage,
                                       const Ref<ConveyorPoint>& entryPoint) {
    // A piece that enters at the last point gets that point as both start and end.
    SetupMovingLuggage(luggage, entryPoint, GetNextConveyorPoint(entryPoint));
}

void LuggageConveyor::SetupMovingLuggage(const Ref<MovingLuggage>& luggage, const Ref<ConveyorPoint>& start,
                                         const Ref<ConveyorPoint>& end) {
    luggage->GetTransform()->SetPosition(start->position());
    luggage->SetPath(start, end, luggagesSpeed, {this, &LuggageConveyor::OnLuggageArrived});
    movingLuggages.push_back(luggage);
}

Ref<ConveyorPoint> LuggageConveyor::GetNextConveyorPoint(const Ref<ConveyorPoint>& point) const {
    return ConveyorPoint::After(point, conveyorPoints, conveyorPoints.at(conveyorPoints.size() - 1));
}

void LuggageConveyor::OnLuggageArrived(const Ref<MovingLuggage>& luggage, const Ref<ConveyorPoint>& point) {
    if (!luggage || !point) {
        return;
    }
    // On a belt of points 0, 1 and 2, arrival at 1 starts the leg to 2, and arrival at 2 removes
    // the piece from the list before it is destroyed.
    if (point == conveyorPoints.back()) {
        std::erase(movingLuggages, luggage);
        Destroy(luggage->Owner());
    } else {
        // Calls SetPath directly, since SetupMovingLuggage would list the piece a second time.
        luggage->SetPath(point, GetNextConveyorPoint(point), luggagesSpeed,
                         {this, &LuggageConveyor::OnLuggageArrived});
    }
}

void LuggageConveyor::SanityCheck() {
    Singleton::SanityCheck();
    // SpawnRandomLuggage takes points 0 and 1 with at(), which throws on a shorter belt.
    if (conveyorPoints.size() < 2) {
        LogError(Name() + " needs at least two conveyor points");
    }
    if (spawnAutomatically && luggageTemplates.empty()) {
        LogError(Name() + " has no luggage to spawn");
    }
}
