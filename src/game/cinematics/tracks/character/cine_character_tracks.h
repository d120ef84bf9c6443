#pragma once

#include "game/characters/faces/facial_expression.h"
#include "game/cinematics/tracks/custom_track.h"

namespace engine {
class AnimationClip;
class Material;
}  // namespace engine

class CharacterShadow;
class HeadGroup;

/// A face that a figure eases into.
class CineCharacterExpressionBehaviour : public CharacterPlayableBehaviour {
public:
    static void Describe(Type<CineCharacterExpressionBehaviour>& type);

    /// Taken when the clip first has weight, and kept for the graph's life.
    std::shared_ptr<FacialExpression::Settings> fromExpression;
    Ref<FacialExpression> facialExpression;
};

class CineCharacterExpressionClip : public SettingsClip<CineCharacterExpressionBehaviour, CharacterClip> {};

/// One clip eases from the face it found to its own; two overlapping ones blend into each other.
class CineCharacterExpressionMixerBehaviour : public CineMixerBehaviour {
public:
    struct WeightFacial {
        float weight = 0;
        std::shared_ptr<FacialExpression::Settings> from;
        std::shared_ptr<FacialExpression::Settings> expression;
    };

    void OnCreated() override;
    void OnFrame(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    std::vector<WeightFacial> weights;
    Ref<CharacterBehaviour> characterBehaviour;

private:
    void OnCinematicSkipped();
};

class CineCharacterExpressionTrack : public CharacterTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// What a figure holds in each hand while the clip is at full weight.
class CineCharacterPropsBehaviour : public CharacterPlayableBehaviour {
public:
    static void Describe(Type<CineCharacterPropsBehaviour>& type);

    Ref<SceneObject> leftHandProp;   ///< A template; empty for an empty hand.
    Ref<SceneObject> rightHandProp;  ///< A template; empty for an empty hand.
};

class CineCharacterPropsClip : public SettingsClip<CineCharacterPropsBehaviour, CharacterClip> {};

/// Makes the props of the last clip at full weight; back-to-back clips keep the first one's until a frame
/// with none at full weight. Props stay when the graph stops.
class CineCharacterPropsMixerBehaviour : public CineMixerBehaviour {
public:
    void OnCreated() override;
    void OnFrame(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    Ref<SceneObject> _currentLeftHandProp;
    Ref<SceneObject> _currentRightHandProp;
    Ref<Character> _character;

private:
    void DestroyProps();
};

class CineCharacterPropsTrack : public CharacterTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

class CineLookAtBehaviour;

/// Where a figure turns to look, as seen from above.
class CineLookAtClip : public CharacterClip {
public:
    /// Diagonals are the half-sum of their axes, not of unit length; `angle` looks north, `transform` south.
    enum class lookAtDirection {
        north,
        northEast,
        east,
        southEast,
        south,
        southWest,
        west,
        northWest,
        angle,
        transform
    };

    static void Describe(Type<CineLookAtClip>& type);
    /// x to the right, z away from the viewer.
    static Vector3 GetNormalizedVector(lookAtDirection direction);
    /// The figure's position plus the direction; (0, 0, 0) with a warning without a figure.
    static Vector3 GetLookAtTargetForCharacter(const Ref<CharacterBehaviour>& character,
                                               lookAtDirection direction);

    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;

    lookAtDirection direction = lookAtDirection::south;
};

class CineLookAtBehaviour : public CharacterPlayableBehaviour {
public:
    Vector3 GetDirectionForCharacter(const Ref<CharacterBehaviour>& character) const;

    CineLookAtClip::lookAtDirection direction = CineLookAtClip::lookAtDirection::south;
};

/// Turns the figure toward the weighted mean of its clips' targets. When the director is sent back into a
/// gap, it looks where the latest clip that ended before the new time left it.
class CineLookAtMixerBehaviour : public CineMixerBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override;

    double previousDirectorTime = 0;
    Ref<CharacterBehaviour> characterBehaviour;

private:
    void FindPreviousClipLookAt(double time);
};

class CineLookAtTrack : public CharacterTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// Whether a figure is drawn flat as on the floor or in full 3D, with its outline, blinking and shadow.
class CineUnflattenBehaviour : public CharacterPlayableBehaviour {
public:
    static void Describe(Type<CineUnflattenBehaviour>& type);

    bool placeHolderAutoBlink = true;
    bool isUnflatten = false;
    Ref<Material> characterMaterial;             ///< Carried, never applied.
    std::vector<Ref<Material>> outfitMaterials;  ///< Carried, never applied.
    bool use3DShadow = false;
    bool keepOutline = false;
};

class CineUnflattenClip : public SettingsClip<CineUnflattenBehaviour, CharacterClip> {};

/// The last clip of the track decides blinking while the track has weight. Skips and the ends of the intro
/// and outro give the figure back its floor settings.
class CineUnflattenMixerBehaviour : public CineMixerBehaviour {
public:
    void OnCreated() override;
    void OnFrame(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    Ref<CharacterBehaviour> characterBehaviour;
    Ref<HeadGroup> headGroup;
    Ref<CharacterShadow> characterShadow;
    bool use3DShadow = false;

private:
    void Reset();
    static float DepthScale();
};

class CineUnflattenTrack : public CharacterTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// The cinematic animations that a figure plays from this clip on.
class PauseAnimationSetterBehaviour : public CharacterPlayableBehaviour {
public:
    std::vector<Ref<AnimationClip>> clips;
    bool hasMigrated = false;
};

class PauseAnimationSetterClip : public CharacterClip {
public:
    static void Describe(Type<PauseAnimationSetterClip>& type);

    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;
    double DefaultDuration() const override { return kDefaultLength; }

    PauseAnimationSetterBehaviour template_;
    Ref<AnimationClip> AnimationToPlay;
    std::vector<Ref<AnimationClip>> extraAnimations;

private:
    static constexpr double kDefaultLength = 0.2;  // Seconds.
};

/// Plays the list of the heaviest clip; the last chosen list goes on playing after its clip.
class PauseAnimationSetterMixerBehaviour : public CineMixerBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override;

    PauseAnimationSetterBehaviour* lastInputPlayed = nullptr;
    PauseAnimationSetterBehaviour* inputToPlay = nullptr;
    Ref<CharacterBehaviour> characterBehaviour;
};

class PauseAnimationSetterTrack : public CharacterTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};
