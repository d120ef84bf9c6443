/*
 * Drives a character's animator, face, highlight and balloon. OnEnable registers for level,
 * cinematic and dialog events and starts the blinking; OnUpdate then feeds the animator and moves
 * the balloon, and OnLateUpdate handles the face, the look-at turn and the back view. A character
 * holds one balloon at a time, and both ways of giving it a new one close the former first.
 * Whether the animator knows the run parameter is remembered in hasRun, which has to be tested
 * again whenever the controller changes.
 */
#include "game/characters/character.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/characters/balloons/dialog_balloon.h"
#include "game/characters/character_behaviour.h"
#include "game/characters/character_parameters.h"
#include "game/characters/space/plane_proj_helper.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/materials/multiple_instanced_material_control.h"

namespace {

constexpr AnimatorId kRun = "run";
constexpr float kOutlineWidth = 0.03f;

}  // namespace

void CustomerOutfit::Describe(Type<CustomerOutfit>& type) {
    type.Field("headMaterial", &CustomerOutfit::headMaterial);
    type.Field("bodyMaterial", &CustomerOutfit::bodyMaterial);
}
REGISTER_TYPE(CustomerOutfit);

void Character::Describe(Type<Character>& type) {
    type.Field("characterParameters", &Character::characterParameters);
    type.Field("autoEyeBlinkEnabled", &Character::autoEyeBlinkEnabled);
    type.Field("disableOverrideController", &Character::disableOverrideController);
    type.Field("rightHand", &Character::rightHand);
    type.Field("leftHand", &Character::leftHand);
    type.Field("characterTransform", &Character::characterTransform);
    type.Field("rotateSpeed", &Character::rotateSpeed);
    type.Field("bodyType", &Character::bodyType);
    type.Field("outfits", &Character::outfits);
    type.Field("headSkinnedMeshRenderer", &Character::headSkinnedMeshRenderer);
    type.Field("characterAnimator", &Character::characterAnimator);
    type.Field("balloonAnchor", &Character::balloonAnchor);
    type.Field("audioMixerGroup", &Character::audioMixerGroup);
    type.Field("voicePack", &Character::voicePack);
    type.Method("OnPointerEnter", &Character::OnPointerEnter);
    type.Method("OnPointerExit", &Character::OnPointerExit);
}
REGISTER_TYPE(Character);

Ref<SceneObject> Character::LoadCharacter(const Ref<SceneObject>& characterTemplate,
                                          const Ref<Transform>& parent,
                                          const std::vector<const TypeInfo*>& components) {
    const Ref<SceneObject> copy = Instantiate(characterTemplate, parent, Keep::Local);
    for (const TypeInfo* component : components) {
        // Components that the template already carries are not doubled; only the missing ones are
        // added.
        SceneObjectExtensions::EnsureExists(copy, *component);
    }
    TransformExtensions::ResetPositionAndRotation(copy->GetTransform());
    return copy;
}

void Character::OnEnable() {
    myBehaviour = Find<CharacterBehaviour>();
    {
        const auto events = GameEventSystem::Context(this);
        events->onClearLevel.AddListener({this, &Character::OnClearLevel});
        events->cinematicSkipped.AddListener({this, &Character::OnCinematicSkippedOrFinished});
        events->introFinished.AddListener({this, &Character::OnCinematicSkippedOrFinished});
        events->outroFinished.AddListener({this, &Character::OnCinematicSkippedOrFinished});
        events->introStarted.AddListener({this, &Character::OnCinematicsStarted});
        events->outroStarted.AddListener({this, &Character::OnCinematicsStarted});
        events->dialogSkipped.AddListener({this, &Character::OnDialogSkipped});
    }
    TestForRun();
    // Without parameters there is no blinking. Starting by way of a stop keeps a character that is
    // enabled again from running two blink routines.
    if (characterParameters) {
        SceneObjectExtensions::StopAndStartRoutine(this, blinking, EyeBlinkRoutine());
    }
}

void Character::OnDisable() {
    // Pairs with the registrations in OnEnable, which are made anew each time the character is
    // enabled.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void Character::OnClearLevel() {
    Owner()->SetActive(false);
}

void Character::OnCinematicsStarted() {
    TestForRun();
}

void Character::OnCinematicSkippedOrFinished() {
    StopMouthMovement();
    CloseBalloon();
    StopCineAnimationRoutine(true);
    // Comes after the cinematic animation has been stopped, so that the test sees the animator as
    // it is left for play.
    TestForRun();
}

void Character::OnUpdate() {
    // Without a level scheduler the whole update is skipped, the balloon's position and onTick
    // included.
    if (!LevelScheduler::Exists() || !characterAnimator) {
        return;
    }
    // In a minigame the animator stands still unless AnimateInMinigames is set. The early return
    // also holds back the balloon and onTick, while OnLateUpdate makes no such check.
    const bool isFrozen = LevelScheduler::IsInMinigame() && !AnimateInMinigames;
    characterAnimator->SetEnabled(!isFrozen);
    if (isFrozen) {
        return;
    }
    // An inactive animator object gets no parameters, but the balloon still follows and onTick
    // still runs.
    if (characterAnimator->Owner()->IsActive()) {
        if (hasRun) {
            AnimatorSetBool(kRun, run);
        }
        onUpdateAnimationParameters.Invoke();
    }
    UpdateBalloonPosition();
    onTick();
}

void Character::OnLateUpdate() {
    FacialExpressionFunction();
    EyeBlinkFunction();
    MoveMouthFunction();
    if (characterTransform) {
        UpdateLookAtOrientation();
    }
    // Comes last, after this frame's face and look-at changes.
    backView.Show(*this);
}

void Character::TestForRun() {
    // Remembered so that OnUpdate need not search the parameters every frame. A true value also
    // means that there is an animator, which AnimatorSetBool uses without a check.
    hasRun = characterAnimator && characterAnimator->HasParameter(kRun);
}

void Character::AnimatorSetBool(AnimatorId id, bool value) const {
    characterAnimator->SetBool(id, value);
}

void Character::AnimatorSetTrigger(AnimatorId id) const {
    characterAnimator->SetTrigger(id);
}

void Character::AnimatorSetFloat(AnimatorId id, float value) const {
    characterAnimator->SetFloat(id, value);
}

void Character::AnimatorSetInt(AnimatorId id, int value) const {
    characterAnimator->SetInt(id, value);
}

void Character::SetAnimatorController(Ref<AnimatorController> controller) {
    characterAnimator->SetController(std::move(controller));
    // The new controller may lack the run parameter, or have it where the old one did not.
    TestForRun();
}

Ref<AnimatorController> Character::GetDefaultAnimatorController() const {
    // Looked up afresh rather than taken from myBehaviour, which OnEnable fills, so this also
    // works on a character that has not been enabled yet. The behaviour's own controller goes
    // before the body type's, and with neither the result is null.
    const Ref<CharacterBehaviour> behaviour = Find<CharacterBehaviour>();
    if (const Ref<AnimatorController> own = behaviour ? behaviour->GetDefaultAnimatorController() : nullptr) {
        return own;
    }
    return bodyType ? bodyType->animationController : nullptr;
}

void Character::SetBodyType(Ref<CharacterBodyType> value) {
    bodyType = std::move(value);
    // With the flag set, the body type is stored but the animator keeps the controller it has.
    if (!disableOverrideController) {
        SetAnimatorController(GetDefaultAnimatorController());
    }
}

void Character::SetBalloon(Ref<Balloon> value) {
    // Has to come before the assignment, since CloseBalloon acts on the member and would otherwise
    // close the new balloon. Passing null just closes the current one, without the sound.
    CloseBalloon();
    balloon = std::move(value);
    if (balloon) {
        PlaySFX(SoundParameters::Instance()->customerBalloonPopUpSFX);
    }
}

void Character::CloseBalloon() {
    if (balloon) {
        balloon->Close();
    }
}

Ref<DialogBalloon> Character::CreateDialogBalloon(const BalloonPointer& pointer, const std::string& text,
                                                  const std::string& overrideAnchor,
                                                  const Ref<DialogBalloon>& balloonTemplate) {
    // Cleared first, so that an anchor chosen for an earlier dialog does not carry over. The new
    // override has to be found before GetBalloonAnchorPosition is called below, and it stays in
    // force afterwards, since UpdateBalloonPosition asks for the same position.
    balloonAnchorOverrideTransform = nullptr;
    CloseBalloon();
    if (!overrideAnchor.empty()) {
        OverrideBalloonAnchorPosition(overrideAnchor);
    }
    const Ref<DialogBalloon> dialog = BalloonManager::Instance()->CreateDialogBalloon(
        GetBalloonAnchorPosition(), pointer, text, balloonTemplate);
    // Assigned directly rather than through SetBalloon, so the customer pop-up sound is not played
    // from here.
    balloon = dialog;
    return dialog;
}

void Character::OverrideBalloonAnchorPosition(const std::string& anchorName) {
    balloonAnchorOverrideTransform = TransformExtensions::FindRecursive(GetTransform(), anchorName);
    if (!balloonAnchorOverrideTransform) {
        LogWarning("Could find override anchor named " + anchorName +
                   ". Using default balloon anchor instead");
    }
}

Vector3 Character::GetBalloonAnchorPosition() const {
    if (balloonAnchorOverrideTransform) {
        return balloonAnchorOverrideTransform->Position();
    }
    return OverheadOf(*balloonAnchor);
}

// Puts the point straight above the anchor's parent, at the anchor's distance from it in x and y,
// so that a head tilting in that plane does not swing the balloon sideways. With the parent at (2,
// 3) and the anchor at (2.3, 3.4), the distance is 0.5 and the result is (2, 3.5). The depth stays
// the anchor's own, and an anchor without a parent is used as it is.
Vector3 Character::OverheadOf(const Transform& anchor) {
    const Vector3 at = anchor.Position();
    if (!anchor.Parent()) {
        return at;
    }
    const Vector3 head = anchor.Parent()->Position();
    return {head.x, head.y + Distance(Vector2(at), Vector2(head)), at.z};
}

void Character::UpdateBalloonPosition() {
    if (!balloon || !balloon->parentCanvas) {
        return;
    }
    Transform& canvas = *balloon->parentCanvas->GetTransform();
    Vector3 position = GetBalloonAnchorPosition();
    if (balloon->zPosition == Balloon::zPositionEnum::onCamera) {
        // A balloon on the camera follows in x and y but keeps the depth its canvas already has.
        position.z = canvas.Position().z;
    }
    canvas.SetPosition(position);
    // Set again on every call, because the rank depends on the character's depth and on whether it
    // runs, and both change as it moves.
    balloon->parentCanvas->SetSortingOrder(PlaneProjHelper::BALLOON_CANVAS_SORTING_ORDER +
                                           PlaneProjHelper::OverheadRank(GetTransform()->Position().z, run));
}

void Character::PlaySFX(const Ref<SFX>& sfx) const {
    SFXSingletonPlayer::StaticPlay(sfx, audioMixerGroup);
}

const Ref<MultipleInstancedMaterialControl>& Character::materialControlers() {
    // Searched for on first use and then kept; a search that finds nothing is repeated on the next
    // call. The highlight methods below use the result unchecked, so a character that is
    // highlighted needs this component.
    if (!_materialControlers) {
        _materialControlers = Find<MultipleInstancedMaterialControl>();
    }
    return _materialControlers;
}

void Character::OnPointerEnter() {
    const GameParameters& parameters = *GameParameters::Instance();
    materialControlers()->FadeInEmission(parameters.materialHighlightEmission,
                                         parameters.materialHighlightFadeSpeed);
}

void Character::OnPointerExit() {
    const GameParameters& parameters = *GameParameters::Instance();
    // Takes the same emission and speed as the fade in, so that the two mirror each other.
    materialControlers()->FadeOutEmission(parameters.materialHighlightEmission,
                                          parameters.materialHighlightFadeSpeed);
}

void Character::HighlightBlink() {
    materialControlers()->HighlightBlink();
}

void Character::StopHighlightBlink() {
    materialControlers()->StopHighlightBlink();
}

void Character::ShowOutline(bool show) {
    // The renderers are gathered on each call, so parts added since the last one are included. A
    // width of 0 takes the outline away.
    for (const Ref<SkinnedMeshRenderer>& renderer : FindAllInChildren<SkinnedMeshRenderer>()) {
        renderer->OwnMaterial()->SetFloat(Properties::outlineWidth, show ? kOutlineWidth : 0);
    }
}
