/*
 * Plays a list of sub-objectives one after another in a single routine, started at the start of
 * the shift. Each one is activated, started and awaited; a milestone is also announced before it
 * and celebrated after it, in step with other systems through events. The first failure ends the
 * chain. `objectivesToComplete` and `progress` track the milestones alone, while the `index`
 * passed between the routines is a position in the full list.
 */
#include "game/flow/objectives/composite_objective.h"

#include "framework/core/events/wait_for_event.h"
#include "framework/services/audio/music_manager.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/pointer/pointable.h"
#include "game/floor/score/score_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"

void CompositeObjective::Describe(Type<CompositeObjective>& type) {
    type.Field("subObjectives", &CompositeObjective::subObjectives);
    AddCheat(type, CheatCategory::InGame, "WinAllObjectives", &WinAllObjectives).KeepMenuOpen();
}
REGISTER_TYPE(CompositeObjective);

// The sub-objectives are marked as parts and their objects switched off, so that they do not start
// by themselves with the shift; `RunToItsEnd` switches each on in its turn.
void CompositeObjective::OnEnable() {
    GameEventSystem::Events().startOfShift.AddListener({this, &CompositeObjective::StartObjective}, this);
    for (const SubObjective& entry : subObjectives) {
        entry.objective->isPartOfComposite = true;
    }
    for (const Ref<BaseObjective>& objective : FindAllInChildren<BaseObjective>()) {
        // The search can return this component as well, and switching off its own object would
        // take the chain down with it.
        if (objective != this) {
            objective->Owner()->SetActive(false);
        }
    }
}

void CompositeObjective::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

Ref<CustomerLevel> CompositeObjective::level() {
    if (!_level) {
        _level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    }
    return _level;
}

// `progress` counts completed milestones, so it is also the index of the next one. With two
// milestones, a progress of 2 is past the end and gives null.
Ref<BaseObjective> CompositeObjective::CurrentMilestone() const {
    return progress < std::ssize(objectivesToComplete) ? objectivesToComplete[progress].objective : nullptr;
}

void CompositeObjective::StartObjective(const Ref<Level>& startedLevel) {
    GetObjectivesToComplete();
    StartRoutine(ScheduleObjectives(startedLevel));
}

void CompositeObjective::GetObjectivesToComplete() {
    std::ranges::copy_if(subObjectives, std::back_inserter(objectivesToComplete), &SubObjective::isMilestone);
    // The milestone list is filled either way, as `CurrentMilestone` and the cheat need it. The
    // star count and flags are touched only in levels whose stars depend on objectives.
    if (!level()->starsBlockedByObjectives) {
        return;
    }
    level()->numberOfObjectives = static_cast<int>(objectivesToComplete.size());
    if (!objectivesToComplete.empty()) {
        ScoreSystem::Instance()->hasCompletedObjective.assign(objectivesToComplete.size(), false);
    }
    // Raised after the count and the flags are in place, so listeners can read both.
    GameEventSystem::Events().numberOfObjectivesSet.Invoke();
}

Routine CompositeObjective::ScheduleObjectives(Ref<Level> startedLevel) {
    for (int index = 0; index < MaxCount(); ++index) {
        // A copy, so the entry stays valid across the waits below whatever happens to the vector.
        const SubObjective entry = subObjectives[index];
        if (entry.isMilestone) {
            co_await AnnounceMission(index);
        }
        co_await RunToItsEnd(entry.objective, startedLevel);
        if (!entry.objective->IsSuccessfull()) {
            End(false);
            co_return;
        }
        if (entry.isMilestone) {
            co_await CompleteMission(index);
        }
        SetProgress(static_cast<float>(index) / static_cast<float>(MaxCount()));
        for (const Ref<Pointable>& hitArea : entry.objective->FindAllInChildren<Pointable>()) {
            hitArea->SetEnabled(false);
        }
        // Disabling comes after the result has been read and the mission completed; the object
        // itself stays active, so what it shows can remain.
        entry.objective->SetEnabled(false);
    }
}

Routine CompositeObjective::AnnounceMission(int index) {
    EventHolder& events = GameEventSystem::Events();
    const SubObjective entry = subObjectives[index];
    co_await WaitForEvent(events.starReady, this);
    // The wait listens from its construction, so it is made before `missionPrepare` is raised. An
    // answer given during that call would otherwise be missed and the chain would hang. `opened`
    // is built early for the same reason.
    WaitForEvent heroIsFree(events.requestObjectiveActivation, this);
    events.missionPrepare.Invoke(entry.objective);
    co_await heroIsFree;
    WaitForEvent opened(events.openObjective, this);
    // The mission's text must be in place before `missionStarted` is raised, as listeners may show
    // it.
    entry.objective->OverrideDescription(entry.descprition);
    events.missionStarted.Invoke(entry.objective);
    co_await opened;
    if (index > 0) {
        events.openSecondObjective.Invoke();
    }
}

Routine CompositeObjective::RunToItsEnd(Ref<BaseObjective> objective, Ref<Level> startedLevel) {
    // Each ending is looked at as it is raised, so that another in the same frame cannot hide this one.
    bool ended = false;
    // The listener writes to `ended` by reference; both live in this routine's frame, so the flag
    // lasts as long as the wait does. Endings of other objectives leave it unchanged.
    const WaitForEvent endings(GameEventSystem::Events().objectiveEnded, this,
                               [&](const Ref<BaseObjective>& which) { ended = ended || which == objective; });
    objective->Owner()->SetActive(true);
    // A debug command may have won it before its turn.
    if (!objective->IsSuccessfull()) {
        objective->StartObjective(startedLevel);
        co_await Until([&] { return ended; });
    }
}

Routine CompositeObjective::CompleteMission(int index) {
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    // The sound is picked by position in the full chain, so the list needs an entry for each
    // position that holds a milestone.
    SFXSingletonPlayer::StaticPlay(sounds->missionCompleteSFX.at(index), sounds->objectiveAMG);
    if (const Ref<MusicManager> music = MusicManager::Instance()) {
        music->ResetLowpassMusic();
    }
    GameEventSystem::Events().objectiveCompleted.Invoke();
    // Listeners of `objectiveCompleted` above still get the finished mission from
    // `CurrentMilestone`; after this line it returns the next one.
    ++progress;
    co_await RealSeconds(GameParameters::Instance()->delayAfterMission);
    GameEventSystem::Events().missionFinished.Invoke(subObjectives[index].objective);
    // Comes after `missionFinished`, so the level speed is 1 when the chain goes on, whatever the
    // listeners set.
    LevelScheduler::SetSpeed(1);
}

// Milestones whose turn has not come are marked as won too, and `RunToItsEnd` then passes over
// them without starting them. Before the chain has started the list is empty and nothing happens.
void CompositeObjective::WinAllObjectives() {
    if (const auto composite = FindOfType<CompositeObjective>()) {
        for (const SubObjective& entry : composite->objectivesToComplete) {
            entry.objective->WinByCheat();
        }
    }
}
