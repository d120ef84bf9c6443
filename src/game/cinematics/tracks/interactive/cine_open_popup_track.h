#pragma once

#include "game/cinematics/tracks/custom_track.h"

class CinePopupParameters;
class CinePopupWindow;

/// Opens one of the cinematic's pop-ups when its clip is reached, and may hold the director until it closes.
class CineOpenPopupBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<CineOpenPopupBehaviour>& type);

    bool pauseCinematic = false;
    Ref<CinePopupWindow> popup;  ///< A template.
    Ref<CinePopupParameters> parameters;
    bool hasBeenPlayed = false;
};

/// The authored settings of one pop-up; see `CineOpenPopupBehaviour`.
class CineOpenPopupClip : public ClipAsset {
public:
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& director) override;
    TimelineBehaviour* Template() override { return &openPopup; }

    CineOpenPopupBehaviour openPopup;
};

/// Opens each clip's pop-up once its weight passes 0.9, over everything else on the overlay canvas.
class CineOpenPopupMixerBehaviour : public CineMixerBehaviour {
public:
    void OnCreated() override;
    void OnFrame(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    /// The director that plays this track.
    Ref<TimelineDirector> director();

    Ref<CinePopupWindow> currentWindow;
    Ref<TimelineDirector> _director;

private:
    void Open(CineOpenPopupBehaviour& clip, double clipLength);
    void OpenOnceTheOneBeforeHasGone(CineOpenPopupBehaviour& clip, double clipLength);
    void OnCinematicSkipped();

    bool skipped = false;
};

class CineOpenPopupTrack : public TimelineTrack {
public:
    const TypeInfo& ClipType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
};
