#pragma once

#include "game/cinematics/tracks/custom_track.h"

class Music;

/// Starts a music once, and may stop it when its clip ends; a skip fades out what it started.
class TimelineMusicBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<TimelineMusicBehaviour>& type);

    void OnCreated() override;
    void OnClipActive(const TimelineFrame& frame) override;
    /// A pause of the director in the middle of the clip still has weight, and leaves the music playing.
    void OnClipInactive(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    Ref<Music> music;
    bool crossFade = true;
    bool keepPlayingAfterClip = true;
    bool playing = false;  ///< This clip started its music.
    bool played = false;   ///< This clip stopped its music.

private:
    void OnCinematicSkipped();
};

class TimelineMusicClip : public ClipAsset {
public:
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;
    TimelineBehaviour* Template() override { return &settings; }

private:
    TimelineMusicBehaviour settings;
};

/// Music of a cinematic. It needs no binding, and its mixer does nothing.
class TimelineMusicTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
};
