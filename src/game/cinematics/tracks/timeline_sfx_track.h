#pragma once

#include "framework/services/audio/sfx_player.h"
#include "game/cinematics/tracks/custom_track.h"

/// Plays a sound once, at its asset's volume times the clip's weight, so that eases fade it. A looping sound
/// stops when its clip ends, or when the cinematic stops while the clip is still on.
class TimeLineSFXBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<TimeLineSFXBehaviour>& type);

    void OnClipActive(const TimelineFrame& frame) override;
    void OnClipInactive(const TimelineFrame& frame) override;
    void OnGraphStop() override;
    /// Nothing for a one-shot at weight 0, or once its source is no longer its own.
    void SetVolume(float volume);

    Ref<SFX> sfx;
    bool playing = false;
    bool played = false;
    SFXHandle audioSource;  ///< Empty once the sound is over and its source may play another.
    int soundIndex = 0;

private:
    bool Loops() const { return !sfx || sfx->GetLoop(); }
    void StopLoop();
};

class TimeLineSFXClip : public ClipAsset {
public:
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;
    TimelineBehaviour* Template() override { return &settings; }

private:
    TimeLineSFXBehaviour settings;
};

class TimeLineSFXMixerBehaviour : public CineMixerBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override;
};

/// Sounds of a cinematic, on the timeline's mixer group. It needs no binding.
class TimeLineSFXTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};
