#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/timeline/timeline.h"

namespace engine {

class TimelineGraph;

/// Plays a timeline in scaled time, after the frame's routines and before its animation. At the end it stops,
/// unless told to hold. It also stops when it is disabled or destroyed.
class TimelineDirector : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    static void Describe(Type<TimelineDirector>& type);

    const Ref<Timeline>& GetTimeline() const { return timeline; }
    /// Stops another one that is playing or paused.
    void SetTimeline(Ref<Timeline> value);
    /// Seconds; 0 without a timeline.
    double Duration() const { return timeline ? timeline->Duration() : 0; }
    State GetState() const { return state; }

    /// Seconds.
    double Time() const { return time; }
    /// In any state. Nothing is heard before the next frame, and nothing of the clips that it jumps over.
    void SetTime(double seconds);
    /// Holding, it goes on playing its last frame until it is stopped.
    void SetHoldsAtEnd(bool value) { holdsAtEnd = value; }

    /// Makes fresh behaviours and plays from the time that is set, or resumes. The first frame is not played
    /// inside the call.
    void Play();
    /// From inside a behaviour's callback, the other tracks still get that frame.
    void Pause();
    /// Only when paused.
    void Resume();
    /// The time returns to 0. The behaviours live until the end of the frame.
    void Stop();

    /// Empty if the track is not bound.
    Ref<Object> Binding(const TimelineTrack& track) const;
    void SetBinding(const TimelineTrack& track, Ref<Object> bound);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void AdvanceAll();
    void Advance(double seconds);

    static const bool kIsScheduled;

    Ref<Timeline> timeline;
    bool holdsAtEnd = false;

    State state = State::Stopped;
    double time = 0;
    bool hasPlayedTime = false;  ///< Whether a frame has been played at the present time.
    std::shared_ptr<TimelineGraph> graph;
    std::map<uint64_t, Ref<Object>> bindings;  ///< By the track's serial.
};

}  // namespace engine
