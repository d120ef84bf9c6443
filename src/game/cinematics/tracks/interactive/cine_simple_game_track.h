#pragma once

#include "framework/core/references/scene_object_by_path.h"
#include "game/cinematics/tracks/custom_track.h"
#include "game/floor/gestures/gesture_parameters.h"

class BaseGesture;

/// Hands the player a gesture above a point of the scene, and holds the cinematic until it is done.
class CineSimpleGameBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<CineSimpleGameBehaviour>& type);

    SceneObjectByPath anchorPoint;
    Ref<BaseGesture> gesture;  ///< A template.
    GestureParameters gestureParameters;
    bool hasBeenPlayed = false;
};

class CineSimpleGameClip : public SettingsClip<CineSimpleGameBehaviour, ClipAsset> {};

/// Opens each clip's gesture once its weight passes 0.9, and plays the cinematic again when it is done.
class CineSimpleGameMixerBehaviour : public CineMixerBehaviour {
public:
    void OnCreated() override;
    void OnFrame(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    /// Where the gesture of that clip is shown, in the world.
    static Vector3 GetPosition(const CineSimpleGameBehaviour& input);
    /// The director that plays this track.
    Ref<TimelineDirector> director();

    Ref<BaseGesture> currentGesture;
    Ref<TimelineDirector> _director;

private:
    void Open(CineSimpleGameBehaviour& clip);
    void OnGestureComplete(const Ref<BaseGesture>& done);
    void Reset();
};

class CineSimpleGameTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};
