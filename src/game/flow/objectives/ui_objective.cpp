/*
 * Runs the panel that announces missions in a level whose stars are blocked by objectives. The
 * holder waits until the level is known, switches its object off when the level has no such
 * missions, and otherwise listens for missionStarted. A started mission fills the entry at
 * objectiveIndex, unlocks it and dims the screen. PopParticleToVFXPoint then lifts the dimming and
 * sends a particle to the mission's object, handing openObjective along with it. Listeners are
 * registered under the listening component, so that OnDisable can drop them together.
 */
#include "game/flow/objectives/ui_objective.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/tween/look_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/wait_for_event.h"
#include "framework/services/localization/localization.h"
#include "game/characters/space/anchor.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/objectives/base_objective.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/scheduling/wait_for_level_time.h"
#include "game/guidance/feedback/vfx_manager.h"

namespace {

constexpr float kDimmedAlpha = 0.5f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(ObjectiveHolder);

void UI_Objective::Describe(Type<UI_Objective>& type) {
    type.Field("objectiveDescription", &UI_Objective::objectiveDescription);
    type.Field("objectiveImage", &UI_Objective::objectiveImage);
    type.Field("showDuration", &UI_Objective::showDuration);
    type.Field("particleTemplate", &UI_Objective::particleTemplate);
    type.Field("particleSpawnPoint", &UI_Objective::particleSpawnPoint);
    type.Method("ForceClose", &UI_Objective::ForceClose);
    type.Method("PopParticleToVFXPoint", &UI_Objective::PopParticleToVFXPoint);
}
REGISTER_TYPE(UI_Objective);

// Must run before Unlock: the unlocking clip leads to PopParticleToVFXPoint, which dereferences
// both holder and currentObjective. The description is a text key, translated once here.
void UI_Objective::Init(const Ref<Sprite>& sprite, const std::string& description,
                        const Ref<BaseObjective>& objective) {
    holder = FindInParents<UI_ObjectiveHolder>();
    objectiveDescription->SetText(Localization::Localize(description));
    objectiveImage->SetOverrideSprite(sprite);
    currentObjective = objective;
    // The handler isn't told which objective was completed, so the entry takes the first
    // completion after its Init as its own.
    GameEventSystem::Events().objectiveCompleted.AddListener({this, &UI_Objective::OnObjectiveCompleted},
                                                             this);
}

void UI_Objective::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void UI_Objective::Trigger(const char* name) {
    Find<Animator>()->SetTrigger(name);
}

void UI_Objective::Unlock() {
    Trigger("unlock");
    GetTransform()->MoveToLast();
    StartRoutine(CloseAfterAWhile());
}

// The wait can be cut short: ForceClose and OnObjectiveCompleted stop this routine before they set
// their own trigger, so no late "close" follows theirs.
Routine UI_Objective::CloseAfterAWhile() {
    co_await WaitForDurationInLevel(showDuration);
    Trigger("close");
}

void UI_Objective::ForceClose() {
    StopAllRoutines();
    Trigger("close");
}

void UI_Objective::OnObjectiveCompleted() {
    StopAllRoutines();
    Trigger("completed");
    // Without this the entry would play "completed" again when a later mission ends.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void UI_Objective::PopParticleToVFXPoint() {
    constexpr int kFlightTime = 1200;
    constexpr float kUpFactor = 2;
    holder->OnClose();
    // The anchors are initialised before vfxPoint's screen position is read as the particle's
    // target.
    for (const Ref<Anchor>& anchor : currentObjective->FindAll<Anchor>()) {
        anchor->InitAnchorPoints();
    }
    // The event is passed by address and not invoked here, which leaves the start of the mission
    // to the particle's arrival.
    VFXManager::Instance()->PopScalingParticle(particleTemplate, particleSpawnPoint->Position(),
                                               {currentObjective->vfxPoint.ScreenPosition(), 0}, kFlightTime,
                                               kUpFactor, &GameEventSystem::Events().openObjective);
}

void UI_ObjectiveHolder::Describe(Type<UI_ObjectiveHolder>& type) {
    type.Field("objectives", &UI_ObjectiveHolder::objectives);
    type.Field("blackFade", &UI_ObjectiveHolder::blackFade);
    type.Method("OnClose", &UI_ObjectiveHolder::OnClose);
}
REGISTER_TYPE(UI_ObjectiveHolder);

void UI_ObjectiveHolder::OnCreate() {
    // A level's scenes are created before the scheduler is told which level it is.
    if (LevelScheduler::Instance() && !LevelScheduler::CurrentLevel()) {
        GameEventSystem::Events().levelReady.AddListener({this, &UI_ObjectiveHolder::SetUpForLevel}, this);
    } else {
        SetUpForLevel();
    }
}

void UI_ObjectiveHolder::SetUpForLevel() {
    // A level of another kind gives null here, and the panel switches off just as for a customer
    // level without blocked stars.
    const auto level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    if (!level || !level->starsBlockedByObjectives) {
        Owner()->SetActive(false);
        return;
    }
    StartRoutine(ActivateEntries());
    GameEventSystem::Events().missionStarted.AddListener({this, &UI_ObjectiveHolder::InitializeObjective},
                                                         this);
}

void UI_ObjectiveHolder::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Shows as many entries as the level has missions: with five entries and numberOfObjectives at 3,
// entries 0 to 2 are on, 3 and 4 off. The level is fetched again after the wait, and without a
// customer level no entry is shown.
Routine UI_ObjectiveHolder::ActivateEntries() {
    co_await WaitForEvent(GameEventSystem::Events().numberOfObjectivesSet, this);
    const auto level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    for (int i = 0; i < std::ssize(objectives); ++i) {
        objectives[i]->Owner()->SetActive(level && i < level->numberOfObjectives);
    }
}

// Init and Unlock must meet the same objectiveIndex, which moves on at the end of
// UnlockNextObjective: the first mission uses entry 0 and leaves 1. If more missions start than
// there are entries, at() throws std::out_of_range.
void UI_ObjectiveHolder::InitializeObjective(const Ref<BaseObjective>& objective) {
    objectives.at(objectiveIndex)->Init(objective->descriptionSprite, objective->Description(), objective);
    UnlockNextObjective();
    // Enabled before the tween so that the fade is visible. OnClose later brings the alpha back to
    // 0 but leaves the image enabled.
    blackFade->SetEnabled(true);
    TweenAlpha(blackFade, kDimmedAlpha, kFadeSeconds);
}

void UI_ObjectiveHolder::UnlockNextObjective() {
    objectives.at(objectiveIndex)->Unlock();
    ++objectiveIndex;
}

void UI_ObjectiveHolder::OnClose() {
    TweenAlpha(blackFade, 0, kFadeSeconds);
}

void PlayButton::Describe(Type<PlayButton>& type) {
    type.Method("OnPlayClicked", &PlayButton::OnPlayClicked);
}
REGISTER_TYPE(PlayButton);

void PlayButton::OnPlayClicked() {
    GameEventSystem::Events().objectiveScreenClosed.Invoke();
}
