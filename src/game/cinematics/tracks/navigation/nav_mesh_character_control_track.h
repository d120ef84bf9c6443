#pragma once

#include "engine/animation/curve.h"
#include "engine/navigation/navigation.h"
#include "framework/core/references/scene_object_by_path.h"
#include "game/cinematics/tracks/character/cine_character_tracks.h"

/// One walk of a figure over the floor, from a start object to a target object, at an eased pace, turning
/// toward the next corner and, if asked, toward a last direction as it arrives.
class NavMeshCharacterControlBehaviour : public CharacterPlayableBehaviour {
public:
    static void Describe(Type<NavMeshCharacterControlBehaviour>& type);

    void OnFrame(const TimelineFrame& frame) override;

    /// Computed once; null without a target object.
    const NavigationPath* GetPath();
    /// A point of the path by the walked share of its length; past its last stretch, its last corner.
    Vector3 PositionOnPathForRatio(float ratio, Vector3& nextCorner);
    /// The pace: walked share of the path by share of the clip, flat where the clip eases.
    Curve CreateAnimationCurve() const;
    /// Onto the floor, unless `useWorldPosition`.
    Vector3 ResolveTransform(Vector3 worldPosition) const;
    Vector3 InverseResolveTransform(Vector3 position) const;
    Ref<SceneObject> StartPoint();
    Ref<SceneObject> TargetPoint();

    bool ignorePause = false;       ///< Hands the walk to the figure's own cinematic walk.
    SceneObjectByPath startObject;  ///< Empty: from where the figure stands.
    SceneObjectByPath targetObject;
    bool useWorldPosition = false;
    bool forceOrientationOnArrive = false;
    CineLookAtClip::lookAtDirection lookAtDirection = CineLookAtClip::lookAtDirection::south;
    Curve theCurve;
    Ref<SceneObject> _startPoint;
    Ref<SceneObject> _targetPoint;
    std::optional<NavigationPath> thePath;
    float pathLength = 0;  ///< World units.
    bool sentGoToMessage = false;

private:
    /// The figure stays where it is when the walk has no usable path.
    bool HasUsablePath();

    bool warnedNoPath = false;
};

class NavMeshCharacterControlClip : public SettingsClip<NavMeshCharacterControlBehaviour, CharacterClip> {
public:
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;

    std::shared_ptr<NavMeshCharacterControlBehaviour> behaviour;
};

/// Between walks, holds the figure on the target of the latest walk that has ended; a skip puts it on the
/// target of the walk that ends last, looking at the viewer.
class NavMeshCharacterControlMixerBehaviour : public CineMixerBehaviour {
public:
    /// Time allowed before a walk's end for it to count as ended.
    static constexpr double kEndLead = 0.1;

    void OnCreated() override;
    void OnFrame(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    Ref<CharacterBehaviour> theCharacterBehaviour;

private:
    void OnCinematicSkipped();
};

class NavMeshCharacterControlTrack : public CharacterTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};
