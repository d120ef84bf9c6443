/*
 * Creates the balloons, each in a world canvas of its own, and drives the one balloon that follows
 * a compound through its steps. The Create methods choose a template from the lazily loaded
 * parameters, place it through the canvas helper and then fill it in. The event handlers open the
 * compound balloon at the first step, update it at later ones and let go of it at the last, or
 * close it on cancellation. Dialog balloons are closed together when an intro, an outro or a story
 * ends.
 */
#include "game/characters/balloons/balloon_manager.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/windows/ui_helper.h"
#include "game/characters/balloons/compound_balloon.h"
#include "game/characters/balloons/dialog_balloon.h"
#include "game/characters/balloons/objective_ballon.h"
#include "game/characters/balloons/service_balloon.h"
#include "game/characters/balloons/station_balloon.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/space/plane_proj_helper.h"
#include "game/floor/buttons/product_button.h"
#include "game/floor/compounds/compound_recipe.h"
#include "game/flow/objectives/base_objective.h"
#include "game/flow/parameters/sound_parameters.h"

namespace {

void PlayMergeSound() {
    const SoundParameters& sounds = *SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds.compoundMergeSFX, sounds.compoundAMG);
}

}  // namespace

void BalloonManager::Describe(Type<BalloonManager>& type) {
    type.Field("_parameters", &BalloonManager::_parameters);
}
REGISTER_TYPE(BalloonManager);

// Loaded on first use if content has assigned none, so use this and not the field.
const Ref<BalloonParameters>& BalloonManager::Parameters() {
    if (!_parameters) {
        _parameters = Assets::Load<BalloonParameters>(BalloonParameters::kPath);
    }
    return _parameters;
}

void BalloonManager::OnEnable() {
    {
        const auto events = GameEventSystem::Context(this);
        events->compoundStarting.AddListener({this, &BalloonManager::OnCompoundStarting});
        events->compoundFirstStep.AddListener({this, &BalloonManager::OnCompoundFirstStep});
        events->compoundStep.AddListener({this, &BalloonManager::OnCompoundStep});
        events->compoundStepFinished.AddListener({this, &BalloonManager::OnCompoundStepFinished});
        events->compoundCancelled.AddListener({this, &BalloonManager::OnCompoundCancelled});
        events->allCompoundsCancelled.AddListener({this, &BalloonManager::OnCompoundCancelled});
        events->workFinished.AddListener({this, &BalloonManager::OnWorkFinished});
        // A static function, so this listener carries no object; it looks the manager up itself
        // when called.
        events->introFinished.AddListener(&CloseAllChildrenDialogBalloons);
        events->outroFinished.AddListener(&CloseAllChildrenDialogBalloons);
        events->tellStoryFinished.AddListener(&CloseAllChildrenDialogBalloons);
    }
    // Whatever already hangs under the manager is removed, so that it starts without balloons.
    TransformExtensions::DestroyAllChildren(GetTransform());
}

void BalloonManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Destroys the balloons outright, with no closing animation. Without a manager it does nothing.
void BalloonManager::ClearAllBalloons() {
    if (Exists()) {
        TransformExtensions::DestroyAllChildren(Instance()->GetTransform());
    }
}

// Asks each dialog to close, so that its closing animation can play, and leaves other kinds of
// balloon open.
void BalloonManager::CloseAllChildrenDialogBalloons() {
    if (!Exists()) {
        return;
    }
    for (const Ref<DialogBalloon>& dialog : Instance()->FindAllInChildren<DialogBalloon>()) {
        if (dialog) {
            dialog->Close();
        }
    }
}

// The kind serves only to name the canvas.
Ref<Balloon> BalloonManager::CreateInCanvas(Vector3 worldPosition, const Ref<Balloon>& balloonTemplate,
                                            const TypeInfo& kind, bool hideInStories) {
    const Ref<Canvas> canvas = PlaneProjHelper::AddBalloonCanvas(worldPosition, hideInStories);
    canvas->SetName(kind.FullName() + "Canvas");
    const Ref<Balloon> balloon = UI_Helper::PopUITemplateWithAnchors(balloonTemplate, canvas->GetTransform());
    // Must be set before the balloon is used: ActivatePointable reads the canvas position without
    // a check, and DestroyBalloonAndCanvas removes the canvas through it.
    balloon->parentCanvas = canvas;
    return balloon;
}

Ref<DialogBalloon> BalloonManager::CreateDialogBalloon(Vector3 worldPosition, const BalloonPointer& pointer,
                                                       const std::string& text,
                                                       const Ref<DialogBalloon>& balloonTemplate) {
    const Ref<DialogBalloon> chosen = balloonTemplate ? balloonTemplate : Parameters()->dialogBalloonTemplate;
    // Dialogs pass false here, where the other kinds pass true, as they have to remain visible in
    // stories.
    const Ref<DialogBalloon> balloon = CreateBalloonInNewCanvas(worldPosition, chosen, false);
    balloon->SetText(text);
    balloon->SetPointer(pointer);
    return balloon;
}

Ref<ServiceBalloon> BalloonManager::CreateServiceBalloon(Vector3 worldPosition, const Ref<Service>& service,
                                                         int servicesCount) {
    const auto balloon = CreateBalloonInNewCanvas(worldPosition, Parameters()->serviceBalloonTemplate, true);
    balloon->InitWithService(service, servicesCount);
    return balloon;
}

Ref<StationBalloon> BalloonManager::CreateStationBalloon(Vector3 worldPosition,
                                                         const Ref<StationParameters>& stationParameters) {
    const auto balloon = CreateBalloonInNewCanvas(worldPosition, Parameters()->stationBalloonTemplate, true);
    balloon->InitWithStationParameters(stationParameters);
    return balloon;
}

Ref<ObjectiveBallon> BalloonManager::CreateObjectiveBalloon(Vector3 worldPosition,
                                                            const Ref<BaseObjective>& objective, bool fill) {
    const Ref<ObjectiveBallon> chosen =
        fill ? Parameters()->objectiveBallonWithFillTemplate : Parameters()->objectiveBallonTemplate;
    const auto balloon = CreateBalloonInNewCanvas(worldPosition, chosen, true)->InitWithObjective(objective);
    // Applied after InitWithObjective, so that the objective's own sprite has the last word.
    if (objective->overrideBalloonSprite) {
        balloon->ChangeBalloonDisplayedSprite(objective->overrideBalloonSprite);
    }
    return balloon;
}

// Gives the zero vector when no compound balloon is open, which a caller can't tell from a balloon
// at the origin.
Vector3 BalloonManager::CompoundBalloonPosition() const {
    return compoundBalloon ? compoundBalloon->GetTransform()->Position() : Vector3();
}

void BalloonManager::OnCompoundStarting(Ref<CompoundAssembler> assembler) {
    // An overlap is only reported; the newer assembler takes over. The same assembler starting
    // again gives no warning.
    if (currentCompoundAssembler && currentCompoundAssembler != assembler) {
        LogWarning("Multiple Compounds at the same time?");
    }
    currentCompoundAssembler = std::move(assembler);
}

void BalloonManager::OnCompoundFirstStep(Step step) {
    // A balloon left from an earlier compound is closed first, as only one is tracked at a time.
    CloseCompoundBalloon();
    // The button's position is converted from screen to world, since the balloon's canvas is
    // placed in the world.
    const Vector3 place =
        PlaneProj::Instance()->ScreenToWorld(step->button.As<Component>()->GetTransform()->Position());
    compoundBalloon = CreateBalloonInNewCanvas(place, Parameters()->compoundBalloonTemplate, true);
    compoundBalloon->SetForStep(*step, true);
}

void BalloonManager::OnCompoundStep(Step step) {
    // The sound below plays even if there is no balloon to update.
    if (compoundBalloon) {
        compoundBalloon->SetForStep(*step, false);
    }
    PlayMergeSound();
}

void BalloonManager::OnCompoundStepFinished(Step step) {
    if (!compoundBalloon) {
        LogError("Trying to animate balloon for last compound step, but there was no step before");
        return;
    }
    // The manager lets go of the balloon before its final step. A compound that starts or is
    // cancelled while that step plays out then finds no balloon here, and does not close this one
    // early.
    std::exchange(compoundBalloon, nullptr)->SetForFinalStep(*step);
    currentCompoundAssembler = nullptr;
    PlayMergeSound();
}

// Serves both cancel events and OnWorkFinished. With no compound under way it changes nothing.
void BalloonManager::OnCompoundCancelled() {
    CloseCompoundBalloon();
    currentCompoundAssembler = nullptr;
}

void BalloonManager::OnWorkFinished(Ref<GameButton> button) {
    // Finished work at a product button ends the compound; at other buttons the cast comes out
    // empty and the compound goes on.
    if (button.As<ProductButton>()) {
        OnCompoundCancelled();
    }
}

void BalloonManager::CloseCompoundBalloon() {
    // The field is emptied before Close is called, so a repeated call finds nothing and the
    // balloon is asked only once.
    if (const Ref<CompoundBalloon> open = std::exchange(compoundBalloon, nullptr)) {
        open->Close();
    }
}
