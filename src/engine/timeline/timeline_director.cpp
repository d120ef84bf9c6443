/*
 * Plays a timeline for a component, with one `TimelineGraph` for each playing. `Play` makes the
 * graph, `AdvanceAll` moves every playing director on once a frame, and `Stop` lets the graph go
 * but leaves its destruction to the end of the frame. Behaviours may call back into their director
 * at nearly any point, so members are updated before the graph is called.
 */
#include "engine/timeline/timeline_director.h"

#include "engine/core/time.h"
#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "engine/timeline/timeline_graph.h"

namespace engine {
namespace {

/// Seconds. Less than the shortest clip, so that neither a hitch nor a high time scale jumps over one.
constexpr float kLongestStep = 0.1f;
/// Seconds: how far before a time that was set the first frame begins, so as to include that time itself.
constexpr double kInstant = 1e-9;

struct Directors {
    std::vector<Ref<TimelineDirector>> enabled;
    std::vector<std::shared_ptr<TimelineGraph>> stoppedGraphs;
};

// Never deleted, so it can still be used by whatever is torn down at exit.
Directors& All() {
    static auto* directors = new Directors;
    return *directors;
}

void DestroyStoppedGraphs() {
    // The list is emptied first, so a graph that is stopped during this loop joins a new list and
    // waits for the next round.
    for (const std::shared_ptr<TimelineGraph>& graph : std::exchange(All().stoppedGraphs, {})) {
        graph->Destroy();
    }
}

}  // namespace

// Its initialiser does the scheduling, before any director exists.
const bool TimelineDirector::kIsScheduled =
    Frame::AddSystem(Phase::Timelines, 0, &TimelineDirector::AdvanceAll) &&
    Frame::AddSystem(Phase::EndOfFrame, 0, &DestroyStoppedGraphs);

void TimelineDirector::Describe(Type<TimelineDirector>& type) {
    type.Field("timeline", &TimelineDirector::timeline);
    type.Field("holdsAtEnd", &TimelineDirector::holdsAtEnd);
}
REGISTER_TYPE(TimelineDirector);

void TimelineDirector::SetTimeline(Ref<Timeline> value) {
    if (value != timeline && graph) {
        Stop();
    }
    timeline = std::move(value);
}

void TimelineDirector::SetTime(double seconds) {
    // Anything not above 0, NaN included, becomes 0.
    time = seconds > 0 ? seconds : 0;
    hasPlayedTime = false;
}

void TimelineDirector::Play() {
    if (graph) {
        return Resume();
    }
    if (!timeline) {
        return;
    }
    const auto made = std::make_shared<TimelineGraph>(this, *timeline);
    // Set before `Start`, so that a behaviour that starts already finds its director playing and
    // can stop it.
    graph = made;
    state = State::Playing;
    made->Start();
}

void TimelineDirector::Pause() {
    if (state == State::Playing) {
        state = State::Paused;
        // The copy holds the graph while its behaviours hear of the pause, as one of them may call
        // `Stop`, which clears the member.
        std::shared_ptr(graph)->SetPaused(true);
    }
}

void TimelineDirector::Resume() {
    if (state == State::Paused) {
        state = State::Playing;
        graph->SetPaused(false);
    }
}

void TimelineDirector::Stop() {
    state = State::Stopped;
    SetTime(0);
    // The member is cleared before the behaviours are told, so a `Stop` from one of them finds no
    // graph, and a `Play` makes a new one.
    if (const std::shared_ptr<TimelineGraph> stopped = std::exchange(graph, nullptr)) {
        All().stoppedGraphs.push_back(stopped);
        stopped->Stop();
    }
}

Ref<Object> TimelineDirector::Binding(const TimelineTrack& track) const {
    const auto found = bindings.find(track.Serial());
    return found != bindings.end() ? found->second : nullptr;
}

void TimelineDirector::SetBinding(const TimelineTrack& track, Ref<Object> bound) {
    bindings[track.Serial()] = std::move(bound);
}

void TimelineDirector::OnEnable() {
    All().enabled.push_back(this);
}

void TimelineDirector::OnDisable() {
    std::erase(All().enabled, this);
    Stop();
}

void TimelineDirector::OnDestroy() {
    Stop();
    for (const std::shared_ptr<TimelineGraph>& stopped : std::vector(All().stoppedGraphs)) {
        if (stopped->BelongsTo(this)) {
            stopped->Destroy();
        }
    }
}

void TimelineDirector::AdvanceAll() {
    static auto& snapshot = *new std::vector<Ref<TimelineDirector>>;
    // Directors may be enabled or disabled while others advance, which would upset a loop over the
    // list itself. For the same reason each is checked again just before its turn.
    snapshot = All().enabled;
    for (const Ref<TimelineDirector>& director : snapshot) {
        if (director && director->IsActiveAndEnabled() && director->state == State::Playing) {
            // A hitch of 0.5 s moves the timeline on by only 0.1 s, so it falls behind instead of
            // skipping.
            director->Advance(std::min(engine::Time::Delta(), kLongestStep));
        }
    }
}

void TimelineDirector::Advance(double seconds) {
    const std::shared_ptr<TimelineGraph> playing = graph;
    // After `SetTime(2)` the frame begins just before 2, so a signal at 2 is passed but one at 1.5
    // is not.
    const double since = std::exchange(hasPlayedTime, true) ? time : time - kInstant;
    time = std::min(time + seconds, Duration());
    playing->Evaluate(since, time);
    // A behaviour may have stopped, paused, restarted or moved the timeline during `Evaluate`. One
    // that sets the time back to 0 at the end makes a loop, which must not be stopped here.
    const bool isUndisturbed = graph == playing && state == State::Playing && hasPlayedTime;
    // A director that holds at its end stays in play: later frames begin and end at the same time,
    // and so pass nothing.
    if (isUndisturbed && time >= Duration() && !holdsAtEnd) {
        Stop();
    }
}

}  // namespace engine
