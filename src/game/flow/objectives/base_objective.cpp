/*
 * Runs the common life of an objective: `Initialize` resets it and opens its gauge, `SetProgress`
 * passes each report on to the gauge, the sound, the event system and the configured progress
 * events, and `End` settles the result once. Derived kinds decide when these are called. The
 * finished and success flags are shared with the composite objective and the cheats, which read
 * them to tell what still has to be won.
 */
#include "game/flow/objectives/base_objective.h"

#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/localization/localization.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/hero/hero.h"
#include "game/flow/levels/level.h"
#include "game/flow/objectives/composite_objective.h"
#include "game/flow/objectives/objective_gauge.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"

REGISTER_ENUM(BaseObjective::AtLevelEnd, DoNothing, Succeed, Fail);
REGISTER_ENUM(BaseObjective::ProgressType, Ratio, Sequential);

void BaseObjective::ProgressEvent::Describe(Type<ProgressEvent>& type) {
    type.Field("name", &ProgressEvent::name);
    type.Field("percentage", &ProgressEvent::percentage);
    type.Field("OnReachedPercentage", &ProgressEvent::OnReachedPercentage);
}
REGISTER_TYPE(BaseObjective::ProgressEvent);

void BaseObjective::Describe(Type<BaseObjective>& type) {
    type.Field("gauge", &BaseObjective::gauge);
    type.Field("descriptionSprite", &BaseObjective::descriptionSprite);
    type.Field("scoreForObjective", &BaseObjective::scoreForObjective);
    type.Field("successMessage", &BaseObjective::successMessage).Annotate(LocalizedTextAttribute{});
    type.Field("progressMessage", &BaseObjective::progressMessage).Annotate(LocalizedTextAttribute{});
    type.Field("scoreForProgress", &BaseObjective::scoreForProgress);
    type.Field("heartForProgress", &BaseObjective::heartForProgress);
    type.Field("showEndMessageDelay", &BaseObjective::showEndMessageDelay);
    type.Field("showProgress", &BaseObjective::showProgress);
    type.Field("playSoundOnProgress", &BaseObjective::playSoundOnProgress);
    type.Field("useCustomMessagePosition", &BaseObjective::useCustomMessagePosition);
    type.Field("reverseGauge", &BaseObjective::reverseGauge);
    type.Field("isPartOfComposite", &BaseObjective::isPartOfComposite);
    type.Field("overrideBalloonSprite", &BaseObjective::overrideBalloonSprite);
    type.Field("vfxPoint", &BaseObjective::vfxPoint);
    type.Field("canFail", &BaseObjective::canFail);
    type.Field("failTellStory", &BaseObjective::failTellStory);
    type.Field("appearTime", &BaseObjective::appearTime);
    type.Field("atLevelEnd", &BaseObjective::atLevelEnd);
    type.Field("workAnimation", &BaseObjective::workAnimation);
    type.Field("customMessagePosition", &BaseObjective::customMessagePosition);
    type.Field("progressType", &BaseObjective::progressType);
    type.Field("progressEvents", &BaseObjective::progressEvents);
    AddCheat(type, CheatCategory::InGame, "WinNextObjective", &WinNextObjective).KeepMenuOpen();
}
REGISTER_TYPE(BaseObjective);

// Besides what the button does, this drops the listeners registered under this objective, the
// level-end one from `Initialize` included.
void BaseObjective::OnDisable() {
    GameButton::OnDisable();
    GameEventSystem::UnregisterFromAllEvents(this);
}

Vector3 BaseObjective::MessagePosition() const {
    return useCustomMessagePosition ? customMessagePosition.WorldPosition() : GetTransform()->Position();
}

// The key is stored as well as passed on, because `Initialize` hands the stored one to a gauge
// that opens later.
void BaseObjective::OverrideDescription(const std::string& key) {
    description = key;
    if (gauge) {
        gauge->SetDescription(key);
    }
}

// Does nothing once the scheduler has stopped: no gauge opens, no listener is added, and the flags
// keep their values.
void BaseObjective::Initialize() {
    if (LevelScheduler::Instance()->Stopped()) {
        return;
    }
    isFinished = false;
    // An objective that belongs to a composite opens no window here and goes on with the gauge it
    // has.
    if (gauge && !isPartOfComposite) {
        // The field held the template until now; from here on it refers to the opened window,
        // which the later progress and end calls act on.
        gauge = PopupManager::PopWindow(gauge);
        gauge->Init(this, description);
        gauge->LaunchShowDescriptionForAWhile();
    }
    // A reversed gauge runs down, so it has to start full.
    if (gauge && reverseGauge) {
        gauge->SetProgress(1);
    }
    if (atLevelEnd != AtLevelEnd::DoNothing) {
        GameEventSystem::Events().levelFinished.AddListener({this, &BaseObjective::ExecuteAtLevelEnd}, this);
    }
    previousProgress = 0;
}

// The gauge is updated before `objectiveProgress` is raised, so listeners find it at the new
// value. The configured progress events come last.
void BaseObjective::SetProgress(float progress) {
    SetGaugeProgess(progress);
    PlaySFXProgress(progress);
    GameEventSystem::Events().objectiveProgress.Invoke(this);
    InvokeProgressEvents(progress);
}

void BaseObjective::SetGaugeProgess(float progress) {
    if (gauge) {
        // A reversed gauge shows what is left: a progress of 0.3 is drawn as 0.7.
        gauge->SetProgress(reverseGauge ? 1 - progress : progress);
    }
}

void BaseObjective::PlaySFXProgress(float progress) {
    // A report of zero, such as a reset, makes no sound and plays no gauge animation.
    if (progress <= 0 || !playSoundOnProgress) {
        return;
    }
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->objectiveProgressSFX, sounds->objectiveAMG);
    if (gauge) {
        gauge->PlayProgressAnimation();
    }
}

void BaseObjective::InvokeProgressEvents(float progress) {
    if (progressEvents.empty()) {
        return;
    }
    if (progressType == ProgressType::Ratio) {
        InvokeRatioEvents(progress);
    } else if (progressType == ProgressType::Sequential) {
        InvokeSequentialEvent();
    } else {
        throw std::out_of_range("There is no progress type " + EnumName(progressType));
    }
}

// Fires the events whose percentage lies between the previous report and this one, in either
// direction. The list is walked from its end, so when one report crosses several, the later
// entries fire first.
void BaseObjective::InvokeRatioEvents(float progress) {
    for (auto event = progressEvents.rbegin(); event != progressEvents.rend(); ++event) {
        // The product is negative only when the percentage lies strictly between the two values.
        // Going from 0.2 to 0.6 past an event at 0.5 gives -0.1 * 0.3, so it fires. Landing
        // exactly on 0.5 gives 0, which is why equality is tested separately below; moving on from
        // 0.5 to 0.8 gives 0 again and does not fire it twice.
        const bool crossed = (event->percentage - progress) * (event->percentage - previousProgress) < 0;
        if (crossed || (progress == event->percentage && previousProgress != 0)) {
            event->OnReachedPercentage.Invoke();
        }
    }
    previousProgress = progress;
}

// Ignores the size of the progress: each report fires the next event and the list wraps around.
// With three events, the fourth report computes 3 % 3 and fires the first again. The caller has
// ruled out an empty list, which would make the modulo divide by zero.
void BaseObjective::InvokeSequentialEvent() {
    progressEvents[curSequencialEvent % progressEvents.size()].OnReachedPercentage.Invoke();
    ++curSequencialEvent;
}

void BaseObjective::End(bool success) {
    // A second call is logged and dropped, so the first result stands and `objectiveEnded` is not
    // raised again.
    if (isFinished) {
        LogError(Format("Objective {} is already finished. Don't call End multiple times!", Name()));
        return;
    }
    EventHolder& events = GameEventSystem::Events();
    // Mirrors the condition in `Initialize`. An objective that ends early must stop listening, or
    // the end of the level would call `End` a second time.
    if (atLevelEnd != AtLevelEnd::DoNothing) {
        events.levelFinished.RemoveListener({this, &BaseObjective::ExecuteAtLevelEnd}, this);
    }
    // Both flags are set before `objectiveEnded` is raised, so its listeners can already read the
    // result.
    isSuccessfull = success;
    isFinished = true;
    LogInfo("Objective " + Name() +
            (success ? StringExtensions::InGreen(" success") : StringExtensions::InRed(" failure")));
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(success ? sounds->objectiveCompletedSFX : sounds->objectiveFailedSFX,
                                   sounds->objectiveAMG);
    if (LevelScheduler::CurrentLevel()->levelNumber != kLevelWithoutRewards) {
        events.objectiveEnded.Invoke(this);
    }
    if (gauge && gauge->Owner()->IsActive()) {
        gauge->End(success, isPartOfComposite);
    }
    // There may be no hero by now, for example as the level closes; otherwise the props of the
    // work animation are taken from its character.
    if (const Ref<Hero> hero = Hero::Instance()) {
        workAnimation.RemoveProps(hero->GetCharacter());
    }
}

void BaseObjective::WinNextObjective() {
    const auto composite = FindOfType<CompositeObjective>();
    // With a composite in the scene only its current milestone is a candidate, and once all are
    // completed nothing happens. Without one, the objective that the search returns is won.
    if (const Ref<BaseObjective> target =
            composite ? composite->CurrentMilestone() : FindOfType<BaseObjective>()) {
        target->WinByCheat();
    }
}

void BaseObjective::WinByCheat() {
    // Lets `WinAllObjectives` go over milestones that have already been won.
    if (isSuccessfull) {
        return;
    }
    End(true);
    if (gauge && gauge->Owner()->IsActive()) {
        gauge->End(true, isPartOfComposite);
    }
}
