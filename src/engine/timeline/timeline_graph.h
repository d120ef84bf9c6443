#pragma once

#include "engine/timeline/timeline.h"

namespace engine {

/// The behaviours of one playing of a timeline. Any of their callbacks may pause or stop it.
class TimelineGraph {
public:
    TimelineGraph(Ref<TimelineDirector> director, const Timeline& timeline);

    bool BelongsTo(const TimelineDirector* other) const;

    void Start();
    /// Plays from just after `since` to `time`.
    void Evaluate(double since, double time);
    /// From inside `Evaluate`, it takes effect when every track has had that frame.
    void SetPaused(bool value);
    void Stop();
    void Destroy();

private:
    enum class ClipStage { Outside, Active, Paused };

    struct Row {
        std::shared_ptr<TimelineTrack> track;
        std::shared_ptr<TimelineBehaviour> mixer;
        std::vector<ClipStage> stages;  ///< For each of the mixer's inputs.
    };

    using Notice = void (TimelineBehaviour::*)();
    using FrameNotice = void (TimelineBehaviour::*)(const TimelineFrame&);

    void AddRow(const std::shared_ptr<TimelineTrack>& track);
    bool IsInside(const TimelineClip& clip) const;
    /// Sets the weights, and ends the clips that were left.
    void WeighClips(Row& row);
    void EvaluateRow(Row& row);
    void EndClip(Row& row, size_t index);
    void PauseClips();
    void TellAll(Notice notice, bool evenIfStopped);
    void TellClip(FrameNotice notice, const Row& row, size_t index) const;
    TimelineFrame FrameOf(const Row& row) const;

    Ref<TimelineDirector> director;
    double duration;
    std::vector<Row> rows;
    double since = 0;
    double time = 0;
    bool isEvaluating = false;
    bool isPaused = false;
    bool isStopped = false;
    bool isDestroyed = false;
};

}  // namespace engine
