#pragma once

#include "framework/core/events/event_source.h"
#include "framework/core/references/scene_object_by_path.h"
#include "game/cinematics/tracks/custom_track.h"

class Balloon;
class Service;
class StationParameters;

// Small cues of the floor and the scene: a guest's station or service balloon, a lesson's hearts, children
// switched on and off, and events raised at a moment of the timeline.

/// The station or the service that a figure asks for, while the clip is at full weight.
class CineStationBalloonBehaviour : public CharacterPlayableBehaviour {
public:
    static void Describe(Type<CineStationBalloonBehaviour>& type);

    Ref<StationParameters> stationParameters;  ///< Shown first when both are set.
    Ref<Service> serviceParameters;
};

class CineStationBalloonClip : public SettingsClip<CineStationBalloonBehaviour, CharacterClip> {};

/// Opens one balloon for the last clip at full weight, and closes it on the first frame that has none. A
/// balloon that is closing still counts, so a clip that starts meanwhile opens nothing.
class CineStationBalloonMixerBehaviour : public CineMixerBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override;

    Ref<Balloon> currentBalloon;
    Ref<CharacterBehaviour> characterBehaviour;
};

class CineStationBalloonTrack : public CharacterTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// Once per playing of its clip: a heart flies from a station into a lesson's mood bar, or the lesson's
/// guest pays its hearts out.
class CineMoodClipBehaviour : public CharacterPlayableBehaviour {
public:
    enum class eMoodClipAction { chekout = 0, getHeartFromStation = 1 };

    static void Describe(Type<CineMoodClipBehaviour>& type);

    void OnFrame(const TimelineFrame& frame) override;

    SceneObjectByPath sourceStation;
    eMoodClipAction moodClipAction = eMoodClipAction::chekout;
    bool hasProcessed = false;

private:
    void SendHeartFromStation(const Ref<Character>& character);
};

class CineMoodClipClip : public SettingsClip<CineMoodClipBehaviour, CharacterClip> {
public:
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;

    std::shared_ptr<CineMoodClipBehaviour> behaviour;  ///< The last one made.
};

class CineMoodClipMixerBehaviour : public CineMixerBehaviour {};

class CineMoodClipTrack : public CharacterTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// While its clip plays, the bound object's children that it names are on and the others off. After a skip
/// it lets go of them for good, once it has turned off as many of the first children as it names.
class CineChildrenActivationBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<CineChildrenActivationBehaviour>& type);

    void OnGraphStart() override;
    void OnGraphStop() override;
    void OnDestroyed() override;
    void OnFrame(const TimelineFrame& frame) override;

    std::vector<std::string> childrenActivation;
    Ref<Transform> theTransform;
    bool hasSkipped = false;

private:
    void OnCinematicSkipped();
};

class CineChildrenActivationClip : public SettingsClip<CineChildrenActivationBehaviour, ClipAsset> {
public:
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;

    std::shared_ptr<CineChildrenActivationBehaviour> behaviour;  ///< The last one made.
};

class CineChildrenActivationMixerBehaviour : public CineMixerBehaviour {};

class CineChildrenActivationTrack : public CustomTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};

/// Events of the bus, raised once per playing of the clip, as soon as its weight passes 0.9.
class CineEventEmitterBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<CineEventEmitterBehaviour>& type);

    void OnCreated() override;
    /// Nothing after the first time.
    void Emit();

    std::vector<EventSource> events;
    bool hasEmit = false;
};

class CineEventEmitterClip : public SettingsClip<CineEventEmitterBehaviour, ClipAsset> {};

class CineEventEmitterMixerBehaviour : public CineMixerBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override;
};

class CineEventEmitterTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};
