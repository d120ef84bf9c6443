#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

class TimelineBehaviour;
class TimelineDirector;
struct TimelineClip;

/// What a behaviour is told about the frame. Times are in seconds: a clip's own for its behaviour, and the
/// timeline's for a mixer.
struct TimelineFrame {
    /// Whether this frame played through `moment`. Setting the director's time plays through nothing.
    bool HasPassed(double moment) const { return moment > since && moment <= time; }

    double time = 0;
    double since = 0;
    double duration = 0;
    float weight = 1;
    Ref<Object> bound;  ///< What the track is bound to, if anything.
};

/// One clip of a track, as its mixer sees it.
struct MixerInput {
    /// Throws if the behaviour is of another kind.
    template <class T>
    T& As() const {
        return dynamic_cast<T&>(*behaviour);
    }

    std::shared_ptr<TimelineBehaviour> behaviour;
    const TimelineClip* clip = nullptr;
    /// Exactly 0 outside the clip, and exactly 1 between its eases.
    float weight = 0;
};

/// What runs for one clip, or as the mixer of a track, for as long as one playing of a timeline lasts.
/// In each frame all clips that have ended hear so first; then each track runs its clips, and then its mixer.
class TimelineBehaviour : public Tracked {
public:
    /// Both come inside `TimelineDirector::Play`, for a mixer before its clips.
    virtual void OnCreated() {}
    virtual void OnGraphStart() {}
    /// Before a clip's first frame, and again before the first one after a pause.
    virtual void OnClipActive(const TimelineFrame& /*frame*/) {}
    /// For a mixer always, and for a clip while it is active.
    virtual void OnFrame(const TimelineFrame& /*frame*/) {}
    /// With weight 0 when the clip is left or the timeline stopped; with the clip's weight at a pause.
    virtual void OnClipInactive(const TimelineFrame& /*frame*/) {}
    virtual void OnGraphStop() {}
    /// At the end of the frame in which it was stopped, or with its director.
    virtual void OnDestroyed() {}

    /// Set from `OnCreated` on.
    const Ref<TimelineDirector>& Director() const { return behaviourDirector; }
    /// A mixer's clips, in the order of their starts.
    const std::vector<MixerInput>& Inputs() const { return mixerInputs; }

private:
    friend class TimelineGraph;

    Ref<TimelineDirector> behaviourDirector;
    std::vector<MixerInput> mixerInputs;
};

}  // namespace engine
