#pragma once

#include "engine/animation/animator_id.h"
#include "framework/core/components/qxf_component.h"
#include "game/characters/animation/animation_props.h"
#include "game/characters/faces/back_view.h"
#include "game/characters/faces/facial_expression.h"
#include "game/characters/space/anchor_reference.h"

namespace engine {
class AnimationClip;
class Animator;
class AnimatorController;
class AudioMixerGroup;
class ClipPlayer;
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

class Balloon;
class BalloonPointer;
class CharacterBehaviour;
class CharacterBodyType;
class CharacterParameters;
class CharacterVoicePack;
class DialogBalloon;
class MultipleInstancedMaterialControl;
class SFX;

/// A pair of materials that a figure may wear.
struct CustomerOutfit {
    static void Describe(Type<CustomerOutfit>& type);

    Ref<Material> headMaterial;
    Ref<Material> bodyMaterial;
};

/// How a figure looks while its `CharacterBehaviour` acts: its animator, turning, face, balloon and props.
/// Without a `LevelScheduler` or an animator it does not tick.
class Character : public QXFComponent {
public:
    using Face = std::shared_ptr<FacialExpression::Settings>;

    static void Describe(Type<Character>& type);
    /// Copies a figure to the origin of `parent`, and adds those of `components` that it lacks.
    static Ref<SceneObject> LoadCharacter(const Ref<SceneObject>& characterTemplate,
                                          const Ref<Transform>& parent,
                                          const std::vector<const TypeInfo*>& components = {});

    const Ref<Animator>& GetAnimator() const { return characterAnimator; }
    void AnimatorSetBool(AnimatorId id, bool value) const;
    void AnimatorSetTrigger(AnimatorId id) const;
    void AnimatorSetFloat(AnimatorId id, float value) const;
    void AnimatorSetInt(AnimatorId id, int value) const;
    void SetAnimatorController(Ref<AnimatorController> controller);
    Ref<AnimatorController> GetDefaultAnimatorController() const;
    const Ref<CharacterBodyType>& BodyType() const { return bodyType; }
    /// Also sets the default controller, unless `disableOverrideController`.
    void SetBodyType(Ref<CharacterBodyType> value);

    const std::optional<Vector3>& LookAtTarget() const { return lookAtTarget; }
    /// Clears the offset.
    void SetLookAtTarget(std::optional<Vector3> point);
    /// Looks that far past the target, clockwise from above; 0 looks at it again. `forAnim` is only a label.
    void OffsetLookAt(float angleDegree, std::string_view forAnim);
    /// One step of turning; true if there was nothing to turn.
    bool LookAtPosition(Vector3 point, bool immediate);
    /// Degrees a second; halved in cinematics.
    float GetRotateSpeed() const;
    void SetRotateSpeed(float value) { rotateSpeed = value; }
    void PushOrientation();
    void PopOrientation();

    void BlendInFacialExpression(const Ref<FacialExpression>& expression);
    void BlendInFacialExpressionSettings(Face settings);
    void SetCurrentFacialExpressionSettings(Face settings);
    void ClearCurrentFacialExpression();
    void SetPreviousFacialExpression();
    Face GetCurrentFacialExpressionSettings() const { return currentFacialExpression; }
    Face GenerateFacialExpressionSettingsFromSkinnedMesh() const;
    const Ref<SkinnedMeshRenderer>& GetHeadSkinnedMeshRenderer() const { return headSkinnedMeshRenderer; }
    void SetAutoEyeBlink(bool enabled) { autoEyeBlinkEnabled = enabled; }
    /// In seconds of game time; a fresh draw.
    double NextBlinkTime() const;
    void EnableMouthMovement(int durationMs);
    void StopMouthMovement();

    /// Plays the clips one after another, and loops the last for as long as a cinematic plays.
    void ChangeCinematicAnimation(std::vector<Ref<AnimationClip>> clips, bool stopPreviousOnes);
    void SetCineAnimationOutputWeight(float weight);
    void StopCurrentAnimations();
    void CrossfadeTo(const std::string& stateName, float duration);
    void StopAllAnimations(const std::string& except);
    void StopAllClipPlayerStates(bool stopComponent);

    const Ref<Balloon>& GetBalloon() const { return balloon; }
    /// Closes the one before, and plays the pop-up sound.
    void SetBalloon(Ref<Balloon> value);
    bool HasBalloon() const { return static_cast<bool>(balloon); }
    void CloseBalloon();
    Ref<DialogBalloon> CreateDialogBalloon(const BalloonPointer& pointer, const std::string& text,
                                           const std::string& overrideAnchor = "",
                                           const Ref<DialogBalloon>& balloonTemplate = {});
    const Ref<Transform>& GetBalloonAnchor() const { return balloonAnchor; }
    Vector3 GetBalloonAnchorPosition() const;
    /// Where an anchor on the head stands when the head is upright: a guest who lies or leans back keeps
    /// what shows over their head above it on screen, not beside it where their own up points.
    static Vector3 OverheadOf(const Transform& anchor);
    void OverrideBalloonAnchorPosition(const std::string& anchorName);
    void UpdateBalloonPosition();

    void PlaySFX(const Ref<SFX>& sfx) const;
    const Ref<MultipleInstancedMaterialControl>& materialControlers();
    void OnPointerEnter();
    void OnPointerExit();
    void HighlightBlink();
    virtual void StopHighlightBlink();
    void ShowOutline(bool show);

    /// In a straight line, on the level's clock.
    Routine MoveTo(std::shared_ptr<AnchorPoint> anchorPoint, float speed);
    Routine FollowPoints(AnchorReference points, float speed, bool reverse);

    void AddProp(const AnimationPropsSettings& settings);
    void ReleaseProp(const AnimationPropsSettings& settings);

    Ref<CharacterParameters> characterParameters;
    bool autoEyeBlinkEnabled = false;
    bool disableOverrideController = false;
    Ref<Transform> rightHand;
    Ref<Transform> leftHand;
    Ref<Transform> characterTransform;  ///< The part that turns.
    std::vector<CustomerOutfit> outfits;
    Ref<SkinnedMeshRenderer> headSkinnedMeshRenderer;
    Ref<Animator> characterAnimator;
    Ref<Transform> balloonAnchor;
    Ref<AudioMixerGroup> audioMixerGroup;
    Ref<CharacterVoicePack> voicePack;

    Ref<CharacterBehaviour> myBehaviour;
    bool run = false;
    bool work = false;
    bool AnimateInMinigames = false;
    /// The end of a timed animation then destroys the clip player, in place of disabling it.
    bool ClipPlayerDirty = false;
    Ref<Tracked> _balloonOrigin;  ///< The dialog clip that made the balloon.
    CallbackList<> onUpdateAnimationParameters;
    Action<> onTick;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    void OnClearLevel();
    void OnCinematicsStarted();
    void OnCinematicSkippedOrFinished();
    void OnDialogSkipped();
    void TestForRun();
    void UpdateLookAtOrientation();

    void FacialExpressionFunction();
    void BlendFace();
    Routine EyeBlinkRoutine();
    Routine EyeBlink();
    void EyeBlinkFunction();
    void BlinkEye(int count, int index);
    void MoveMouthFunction();

    Routine PlayPauseCinematicAnimations(std::vector<Ref<AnimationClip>> clips, bool stopPreviousOnes);
    bool PrepareCineClips(const std::vector<Ref<AnimationClip>>& clips);
    void StartLoopOnClip(Ref<AnimationClip> clip, bool crossfade);
    Routine LoopOnClipRoutine(Ref<AnimationClip> clip, bool crossfade);
    void StopCineAnimationRoutine(bool destroy);

    Routine UpdatePropVisibility(AnimationPropsSettings settings);
    Ref<AnimationProp> ObtainProp(const AnimationPropsSettings& settings) const;
    void AddPropInternal(const AnimationPropsSettings& settings);

    float rotateSpeed = 1600;  ///< Degrees a second.
    Ref<CharacterBodyType> bodyType;
    bool hasRun = false;  ///< Its controller has the parameter "run".
    std::optional<Vector3> lookAtTarget;
    std::optional<Vector3> lookAtOverride;
    std::vector<Vector3> orientationStack;

    int facialExpressionBlendStartTime = 0;  ///< Milliseconds of game time.
    Face previousFacialExpression;
    Face currentFacialExpression;
    Face blendingFacialExpressionSettings;
    float eyeBlendShapeWeight = 0;  ///< From 0, open, to 100.
    RoutineHandle blinking;
    bool overrideMouthMovement = false;
    int moveMouthEndTime = 0;  ///< Milliseconds of game time.
    bool warnedAboutMouth = false;
    BackView backView;

    Ref<ClipPlayer> cineClipPlayer;
    RoutineHandle cineAnimationRoutine;
    RoutineHandle cineAnimationLoopOnLastRoutine;
    Ref<AnimationClip> lastPauseClip;

    Ref<Balloon> balloon;
    Ref<Transform> balloonAnchorOverrideTransform;
    Ref<MultipleInstancedMaterialControl> _materialControlers;
    std::optional<std::vector<Ref<AnimationProp>>> props;  ///< Absent until it has carried one.
};
