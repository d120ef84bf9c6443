#pragma once

#include "engine/timeline/timeline.h"
#include "framework/core/prelude.h"

namespace engine {
class TimelineDirector;
}

class Character;
class CharacterBehaviour;

/// The base of the game's own tracks: the director binds each to the scene object named like its group.
class CustomTrack : public TimelineTrack {
public:
    /// Binds the first component of the binding type on `objectToBind` or on its active descendants, depth
    /// first; without one it logs an error and keeps the binding it had.
    virtual void Bind(const Ref<SceneObject>& objectToBind, const Ref<TimelineDirector>& director);
};

/// A track that drives one figure's `CharacterBehaviour`.
class CharacterTrack : public CustomTrack {
public:
    const TypeInfo* BindingType() const override;
};

/// The base of character tracks' clips. Only its kinds make behaviours.
class CharacterClip : public ClipAsset {
public:
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;
};

/// A clip whose behaviour, for each playing of its timeline, is a copy of the settings that it was authored
/// with. The settings themselves never play, so what a behaviour keeps at run time starts from its defaults.
template <class Behaviour, class Base = ClipAsset>
class SettingsClip : public Base {
public:
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& /*director*/) override {
        return CopyOfSettings();
    }
    TimelineBehaviour* Template() override { return &settings; }

protected:
    std::shared_ptr<Behaviour> CopyOfSettings() const { return std::make_shared<Behaviour>(settings); }

    Behaviour settings;
};

/// A clip's behaviour that knows its own place on the track: its mixer hands it over when the graph is made.
class CineClipBehaviour : public TimelineBehaviour {
public:
    /// Start, duration and eases of the clip; empty for a mixer.
    const TimelineClip& Clip() const { return clip; }

private:
    friend class CineMixerBehaviour;

    TimelineClip clip;
};

/// A track's mixer that gives each of its clips' behaviours its clip record first.
class CineMixerBehaviour : public TimelineBehaviour {
public:
    void OnCreated() override;
};

/// A behaviour that drives the first figure that its track was bound to, for the life of its graph.
class CharacterPlayableBehaviour : public CineClipBehaviour {
public:
    /// Takes the frame's bound figure if it has none yet.
    void TakeCharacterFrom(const Ref<Object>& bound);

    Ref<CharacterBehaviour> characterBehaviour;
};
