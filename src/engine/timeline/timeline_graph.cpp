/*
 * Turns a timeline into live behaviours and sends them their callbacks. Each track becomes a row:
 * a mixer, whose inputs hold the clips' behaviours, and a stage for each clip. `Evaluate` stores
 * the interval, then goes over the rows twice, first to weigh and end clips, then to begin and
 * play them. The stages decide which clips are told that they became active or inactive. Callbacks
 * may pause or stop the graph, so the loops read the flags again between calls.
 */
#include "engine/timeline/timeline_graph.h"

#include "engine/timeline/timeline_director.h"

namespace engine {

TimelineGraph::TimelineGraph(Ref<TimelineDirector> director, const Timeline& timeline)
    : director(std::move(director)), duration(timeline.Duration()) {
    for (const std::shared_ptr<TimelineTrack>& track : timeline.Tracks()) {
        Guarded(&timeline, track->Name(), [&] { AddRow(track); });
    }
}

void TimelineGraph::AddRow(const std::shared_ptr<TimelineTrack>& track) {
    auto adopt = [this](std::shared_ptr<TimelineBehaviour> behaviour) {
        if (!behaviour) {
            throw std::logic_error("the track or one of its clips made no behaviour");
        }
        // Set before the behaviour is stored, so it knows its director by the time of `OnCreated`.
        behaviour->behaviourDirector = director;
        return behaviour;
    };
    const std::shared_ptr<TimelineBehaviour> mixer = adopt(track->CreateMixer(director));
    for (const TimelineClip& clip : track->Clips()) {
        // The input points at the clip instead of copying it, so the track's clips must stay in
        // place while the row lives.
        mixer->mixerInputs.push_back({adopt(clip.asset->CreateBehaviour(director)), &clip});
    }
    // Comes last, so that a throw above leaves no half-built row. Stages and mixer inputs share
    // one order, and one index serves both.
    rows.push_back({track, mixer, std::vector(track->Clips().size(), ClipStage::Outside)});
}

bool TimelineGraph::BelongsTo(const TimelineDirector* other) const {
    return director == other;
}

void TimelineGraph::Start() {
    // The whole graph hears `OnCreated` before the first `OnGraphStart`.
    TellAll(&TimelineBehaviour::OnCreated, false);
    TellAll(&TimelineBehaviour::OnGraphStart, false);
}

void TimelineGraph::Evaluate(double from, double to) {
    since = from;
    time = to;
    isEvaluating = true;
    // On every track first: the end of one clip must not undo what the next has begun on another.
    for (size_t i = 0; i < rows.size() && !isStopped; ++i) {
        WeighClips(rows[i]);
    }
    for (size_t i = 0; i < rows.size() && !isStopped; ++i) {
        EvaluateRow(rows[i]);
    }
    isEvaluating = false;
    // A pause asked for by a callback was only noted until now. If the graph was paused already,
    // clips become active for this one frame and are paused again here.
    if (isPaused) {
        PauseClips();
    }
}

void TimelineGraph::SetPaused(bool value) {
    // Resuming only clears the flag. The next `Evaluate` finds the clips in stage `Paused` and
    // tells them that they are active.
    isPaused = value;
    if (isPaused && !isEvaluating) {
        PauseClips();
    }
}

void TimelineGraph::Stop() {
    // Set before any callback, so that an `Evaluate` further up the stack ends its loops.
    isStopped = true;
    for (Row& row : rows) {
        for (size_t i = 0; i < row.stages.size() && !isDestroyed; ++i) {
            EndClip(row, i);
        }
    }
    if (!isDestroyed) {
        TellAll(&TimelineBehaviour::OnGraphStop, true);
    }
}

void TimelineGraph::Destroy() {
    // The exchange lets the notice out once, even if a callback calls this again.
    if (!std::exchange(isDestroyed, true)) {
        TellAll(&TimelineBehaviour::OnDestroyed, true);
    }
}

// A clip that lasts until the end is still there in the last frame, and while the director holds.
bool TimelineGraph::IsInside(const TimelineClip& clip) const {
    constexpr double kRounding = 1e-9;
    // With a duration of 5, a clip ending at 5 is still inside at time 5, where `time <
    // clip.End()` alone would drop it. One ending at 4 is not. The tolerance covers ends that
    // rounding left just short.
    const bool bothEnd = time >= duration && clip.End() >= duration - kRounding;
    return time >= clip.start && (time < clip.End() || bothEnd);
}

void TimelineGraph::WeighClips(Row& row) {
    std::vector<MixerInput>& inputs = row.mixer->mixerInputs;
    // Weights are complete before the first clip ends, so a callback never sees a mix of old and
    // new ones.
    for (MixerInput& input : inputs) {
        input.weight = IsInside(*input.clip) ? input.clip->WeightAt(time) : 0;
    }
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (!IsInside(*inputs[i].clip)) {
            EndClip(row, i);
        }
    }
}

void TimelineGraph::EvaluateRow(Row& row) {
    const std::vector<MixerInput>& inputs = row.mixer->Inputs();
    for (size_t i = 0; i < inputs.size() && !isStopped; ++i) {
        if (!IsInside(*inputs[i].clip)) {
            continue;
        }
        // True for a clip just entered and for one coming back from a pause. The stage changes
        // before the call, so a stop from inside `OnClipActive` still ends this clip.
        if (std::exchange(row.stages[i], ClipStage::Active) != ClipStage::Active) {
            TellClip(&TimelineBehaviour::OnClipActive, row, i);
        }
        if (!isStopped) {
            TellClip(&TimelineBehaviour::OnFrame, row, i);
        }
    }
    if (!isStopped) {
        // The mixer comes after its clips, and gets the graph's own time with weight 1.
        Guarded(director.Get(), row.track->Name(), [&] { row.mixer->OnFrame(FrameOf(row)); });
    }
}

void TimelineGraph::EndClip(Row& row, size_t index) {
    // Does nothing for a clip that has not begun. One that ends while paused is told here too,
    // besides when the pause began.
    if (std::exchange(row.stages[index], ClipStage::Outside) != ClipStage::Outside) {
        row.mixer->mixerInputs[index].weight = 0;
        TellClip(&TimelineBehaviour::OnClipInactive, row, index);
    }
}

void TimelineGraph::PauseClips() {
    for (Row& row : rows) {
        for (size_t i = 0; i < row.stages.size() && !isStopped; ++i) {
            if (row.stages[i] == ClipStage::Active) {
                row.stages[i] = ClipStage::Paused;
                TellClip(&TimelineBehaviour::OnClipInactive, row, i);
            }
        }
    }
}

// `evenIfStopped` is for the closing notices, which go out after `isStopped` is set. In each row
// the mixer is told before its clips.
void TimelineGraph::TellAll(Notice notice, bool evenIfStopped) {
    for (const Row& row : rows) {
        auto tell = [&](TimelineBehaviour& behaviour) {
            if (evenIfStopped || !isStopped) {
                Guarded(director.Get(), row.track->Name(), [&] { std::invoke(notice, behaviour); });
            }
        };
        tell(*row.mixer);
        for (const MixerInput& input : row.mixer->Inputs()) {
            tell(*input.behaviour);
        }
    }
}

void TimelineGraph::TellClip(FrameNotice notice, const Row& row, size_t index) const {
    const MixerInput& input = row.mixer->Inputs()[index];
    TimelineFrame frame = FrameOf(row);
    // A clip's behaviour gets times and duration of its own clip, not of the timeline.
    frame.time = input.clip->LocalTime(time);
    frame.since = input.clip->LocalTime(since);
    frame.duration = input.clip->duration;
    frame.weight = input.weight;
    Guarded(director.Get(), row.track->Name(), [&] { std::invoke(notice, *input.behaviour, frame); });
}

TimelineFrame TimelineGraph::FrameOf(const Row& row) const {
    // The binding is looked up for each notice, so a new one counts from the next callback on. It
    // is null once the director is gone.
    return {time, since, duration, 1, director ? director->Binding(*row.track) : nullptr};
}

}  // namespace engine
