/*
 * Fires content-bound callbacks at moments of a shift. Enabling the component subscribes it to the
 * start of the shift. When that comes, each fixed or random trigger is turned into a target level
 * time and gets a routine of its own that waits for it. Repeated appearances are timed by
 * MultipleAppearanceParameters, whose show event comes back here to pick the next callback list.
 * Disabling drops the subscription and stops the routines.
 */
#include "game/flow/scheduling/level_time_trigger.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/levels/level.h"
#include "game/flow/parameters/game_difficulty.h"

void LevelTimeTrigger::TimeTrigger::Describe(Type<TimeTrigger>& type) {
    type.Field("name", &TimeTrigger::name);
    type.Field("timeFromEnding", &TimeTrigger::timeFromEnding);
    type.Field("OnReachedLevelTime", &TimeTrigger::OnReachedLevelTime);
}
REGISTER_TYPE(LevelTimeTrigger::TimeTrigger);

void LevelTimeTrigger::FixedTimeTrigger::Describe(Type<FixedTimeTrigger>& type) {
    type.Field("_time", &FixedTimeTrigger::_time);
}
REGISTER_TYPE(LevelTimeTrigger::FixedTimeTrigger);

void LevelTimeTrigger::RandomTimeTrigger::Describe(Type<RandomTimeTrigger>& type) {
    type.Field("from", &RandomTimeTrigger::from);
    type.Field("to", &RandomTimeTrigger::to);
}
REGISTER_TYPE(LevelTimeTrigger::RandomTimeTrigger);

void LevelTimeTrigger::Describe(Type<LevelTimeTrigger>& type) {
    type.Field("fixedTimeTriggers", &LevelTimeTrigger::fixedTimeTriggers);
    type.Field("randomTimeTriggers", &LevelTimeTrigger::randomTimeTriggers);
    type.Field("multipleAppearenceEvents", &LevelTimeTrigger::multipleAppearenceEvents);
    type.Field("multipleAppearance", &LevelTimeTrigger::multipleAppearance);
}
REGISTER_TYPE(LevelTimeTrigger);

// In a level of 60000 ms, 5000 from the ending gives 55000. A time longer than the level gives a
// negative moment, which CallAt does not wait for.
int LevelTimeTrigger::TimeTrigger::MomentIn(const Level& level, int time) const {
    return timeFromEnding ? level.GetDuration() - time : time;
}

int LevelTimeTrigger::FixedTimeTrigger::time() const {
    const float multiplier = GameDifficulty::Current()->levelsDurationMultiplier;
    return TruncateToInt(static_cast<float>(std::max(_time, 0)) * multiplier);
}

void LevelTimeTrigger::OnEnable() {
    GameEventSystem::Events().startOfShift.AddListener({this, &LevelTimeTrigger::OnStartOfShift}, this);
}

void LevelTimeTrigger::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
    StopAllRoutines();
}

void LevelTimeTrigger::OnStartOfShift(const Ref<Level>& level) {
    for (const FixedTimeTrigger& trigger : fixedTimeTriggers) {
        // The routine keeps a pointer to the vector's element, so the trigger lists must not be
        // resized while it waits.
        StartRoutine(CallAt(trigger.MomentIn(*level, trigger.time()), &trigger));
    }
    for (const RandomTimeTrigger& trigger : randomTimeTriggers) {
        const int target =
            Random().Range(trigger.MomentIn(*level, trigger.from), trigger.MomentIn(*level, trigger.to));
        StartRoutine(CallAt(target, &trigger));
    }
    // The check for an empty list also keeps CallNextAppearanceEvent from taking a remainder by
    // zero.
    if (multipleAppearance.appearanceCount > 0 && !multipleAppearenceEvents.empty()) {
        multipleAppearanceIndex = 0;
        // A listener left from an earlier shift would advance the index twice for each appearance.
        multipleAppearance.show.RemoveAllListeners();
        multipleAppearance.show.AddListener({this, &LevelTimeTrigger::CallNextAppearanceEvent});
        StartRoutine(multipleAppearance.Tick());
    }
}

Routine LevelTimeTrigger::CallAt(int target, const TimeTrigger* trigger) {
    if (target > 0) {
        co_await PausableWaitForFlexibleLevelTime(target);
    }
    trigger->OnReachedLevelTime.Invoke();
}

void LevelTimeTrigger::CallNextAppearanceEvent() {
    // With 3 lists and 5 appearances, the lists are called in the order 0, 1, 2, 0, 1.
    multipleAppearenceEvents[multipleAppearanceIndex % multipleAppearenceEvents.size()].Invoke();
    ++multipleAppearanceIndex;
}
