/*
 * Runs a controller's state graph for one animator, taking transitions, firing clip events and
 * calling the hooks of state behaviours. Update() cuts its time into steps that end where a
 * transition falls due, and repeats Step() until nothing is left to do. The states being mixed
 * stand in `playing` from oldest to newest, and the last is the current one, whose transitions
 * count. Hooks and events may reset the run, so the loops around them compare `resets` with its
 * earlier value and stop once it differs.
 */
#include "engine/animation/controller_run.h"

#include "engine/animation/animator.h"
#include "engine/data/reader.h"

namespace engine {
namespace {

constexpr size_t kMostPlaybacks = 6;
/// In lengths of a state: an exit time this near counts as reached.
constexpr double kExitSlack = 1e-7;

}  // namespace

ControllerRun::ControllerRun(Ref<Animator> animator, const Ref<AnimatorController>& controller)
    : animator(std::move(animator)),
      controller(controller),
      graph(controller->Graph()),
      visited(graph->states.size()) {
    Copier copier;
    for (const StateGraph::State& state : graph->states) {
        // Each state gets an entry, even an empty one, so that a state's index also finds its
        // behaviours.
        copier.Copy(behaviours.emplace_back(), state.behaviours);
    }
    // Take() keeps within this size, so the list never reallocates under a reference to one of its
    // elements.
    playing.reserve(kMostPlaybacks);
    Reset();
}

bool ControllerRun::SwapClips(const Ref<AnimatorController>& other) {
    // State and parameter indices belong to one graph. With the same graph they stay valid and
    // play goes on; with another nothing is changed.
    if (!other || other->Graph() != graph) {
        return false;
    }
    controller = other;
    return true;
}

void ControllerRun::Reset() {
    // This tells the loops further up the call stack that the states they were working on are
    // gone.
    ++resets;
    parameters.clear();
    for (const AnimatorParameter& parameter : graph->parameters) {
        parameters.push_back(parameter.initial);
    }
    playing.assign(graph->states.empty() ? 0 : 1, {});
    // The enter hook is left to the next Step(), so none is called from here.
    hasEntered = false;
    fadeLeft = 0;
}

void ControllerRun::Update(double seconds) {
    if (playing.empty()) {
        return;
    }
    // A hook or event can call for another update inside this one. The inner update keeps the
    // outer one's `visited`, so together they still enter each state once at most.
    const bool isNested = std::exchange(isUpdating, true);
    if (!isNested) {
        visited.assign(visited.size(), false);
    }
    const int resetsBefore = resets;
    bool goesOn = true;
    // After a reset the rest of the time is dropped.
    while (goesOn && resets == resetsBefore) {
        goesOn = Step(seconds);
    }
    if (!isNested && resets == resetsBefore) {
        CallHooks(&StateBehaviour::OnStateUpdate, playing.back());
    }
    isUpdating = isNested;
}

// Does one thing at a time: enter, take a transition or advance. With 0.1 seconds left and an exit
// due in 0.04, it advances 0.04, then takes the transition, then enters the new state, which gets
// the remaining 0.06.
bool ControllerRun::Step(double& seconds) {
    if (!hasEntered) {
        Enter();
        return true;
    }
    double step = seconds;
    // The first transition in the list that is due now wins, even over an earlier one that still
    // has to wait. The waiting ones only shorten the step.
    for (const Transition& transition : graph->states[playing.back().state].transitions) {
        if (!IsOpen(transition)) {
            continue;
        }
        const double wait = SecondsUntil(transition);
        // A state that ends by itself has fired its events first, however short it is.
        if (wait == 0 && (playing.back().hasMoved || !transition.exitTime)) {
            Take(transition);
            return true;
        }
        step = std::min(step, wait);
    }
    // A state entered with no time left still gets one step of 0 seconds, which marks it as moved
    // and lets its first events fire.
    if (seconds <= 0 && playing.back().hasMoved) {
        return false;
    }
    seconds -= step;
    Advance(step);
    return true;
}

void ControllerRun::Enter() {
    // Set before the hook, so that an update made inside it does not enter the state again.
    hasEntered = true;
    Playback& current = playing.back();
    visited[current.state] = true;
    // A state that runs backwards starts at its end.
    current.phase = SpeedOf(current.state) < 0 ? 1 : 0;
    CallHooks(&StateBehaviour::OnStateEnter, current);
}

void ControllerRun::Take(const Transition& transition) {
    for (const StateGraph::Condition& condition : transition.conditions) {
        if (graph->parameters[condition.parameter].kind == AnimatorParameter::Kind::Trigger) {
            // Only triggers are used up; other parameters keep their values.
            parameters[condition.parameter] = 0;
        }
    }
    // A state left on a condition falls silent while it fades out, and one left on its exit time
    // alone goes on firing events.
    playing.back().firesEvents = transition.conditions.empty();
    // A copy, because the list changes before the exit hook needs it.
    const Playback left = playing.back();
    fadeLeft = transition.fade;
    if (fadeLeft <= 0) {
        playing.clear();
    } else if (playing.size() == kMostPlaybacks) {
        // The oldest state makes room, and its weight passes to the next oldest so that the sum
        // stays the same.
        playing[1].weight += playing[0].weight;
        playing.erase(playing.begin());
    }
    playing.push_back({.state = transition.to, .weight = playing.empty() ? 1.f : 0.f});
    hasEntered = false;
    // The hook comes last, when the new state is already the current one. That state's enter hook
    // follows in the next step.
    CallHooks(&StateBehaviour::OnStateExit, left);
}

bool ControllerRun::IsOpen(const Transition& transition) const {
    // A state entered in this update is closed until the next one, so a ring of open transitions
    // cannot hold up the frame.
    return !visited[transition.to] && std::ranges::all_of(transition.conditions, [&](const auto& condition) {
        return condition.HoldsFor(parameters[condition.parameter]);
    });
}

double ControllerRun::SecondsUntil(const Transition& transition) const {
    if (!transition.exitTime) {
        return 0;
    }
    const Playback& current = playing.back();
    const Blend blend = BlendOf(current.state);
    double ahead = *transition.exitTime - current.progress;
    // A condition that comes true after the exit time waits for the same place in the next loop.
    if (ahead < -kExitSlack && blend.IsLooping() && !transition.conditions.empty()) {
        // With an exit time of 0.75 and progress 2.9, `ahead` is -2.15. Taking away its floor of
        // -3 leaves 0.85, which leads to 3.75.
        ahead -= std::floor(ahead + kExitSlack);
    }
    if (ahead <= kExitSlack || blend.Length() <= 0) {
        return 0;
    }
    const float speed = std::abs(SpeedOf(current.state));
    // Half a length ahead in a state of length 2 at speed 2 is 0.5 seconds. At speed 0 the exit is
    // never reached, and infinity leaves the step as it was.
    return speed > 0 ? ahead * blend.Length() / speed : std::numeric_limits<double>::infinity();
}

void ControllerRun::Advance(double seconds) {
    const int resetsBefore = resets;
    for (size_t i = 0; i < playing.size() && resets == resetsBefore; ++i) {
        AdvancePlayback(i, seconds);
    }
    // After a reset at most one state is left, and then this does nothing.
    AdvanceFade(static_cast<float>(seconds));
}

void ControllerRun::AdvanceFade(float seconds) {
    if (playing.size() < 2) {
        return;
    }
    // The older states go once the fade is over. This also keeps the division below away from 0.
    if (seconds >= fadeLeft) {
        playing.erase(playing.begin(), playing.end() - 1);
        playing.back().weight = 1;
        return;
    }
    // The weights keep their sum. With 0.4 seconds left, a step of 0.1 turns 1 and 0 into 0.75 and
    // 0.25, and the next one makes them 0.5 each.
    const float share = seconds / fadeLeft;
    for (Playback& playback : playing) {
        playback.weight *= 1 - share;
    }
    playing.back().weight += share;
    fadeLeft -= seconds;
}

void ControllerRun::AdvancePlayback(size_t index, double seconds) {
    Playback& playback = playing[index];
    const Blend blend = BlendOf(playback.state);
    // A state without length is over after a single step, however short.
    const double lengths = blend.Length() > 0 ? seconds * SpeedOf(playback.state) / blend.Length() : 1;
    const double from = playback.phase;
    playback.phase = blend.IsLooping() ? from + lengths : Clamp(from + lengths, 0.0, 1.0);
    // Progress rises in both directions and is not clamped, so exit times work for backward states
    // and may lie beyond 1.
    playback.progress += std::abs(lengths);
    const bool isFirst = !std::exchange(playback.hasMoved, true);
    // Only the heaviest clip of a blend fires events. This stands last because an event may reset
    // the run.
    if (playback.firesEvents && blend.clips[0].clip) {
        blend.clips[0].clip->FireEvents({from, playback.phase, isFirst}, animator->Owner(),
                                        [this, before = resets] { return resets == before; });
    }
}

void ControllerRun::CallHooks(Hook hook, const Playback& playback) {
    const auto& attached = behaviours[playback.state];
    if (attached.empty()) {
        return;
    }
    // Taken once, so that each hook gets the same information even if an earlier one changes a
    // parameter.
    const AnimatorStateInfo info = InfoOf(playback);
    const int resetsBefore = resets;
    for (size_t i = 0; i < attached.size() && resets == resetsBefore; ++i) {
        Guarded(animator.Get(), "A state behaviour",
                [&] { std::invoke(hook, *attached[i], animator, info); });
    }
}

float* ControllerRun::Parameter(AnimatorId id) {
    const std::optional<int> index = graph->FindParameter(id);
    return index ? &parameters[*index] : nullptr;
}

AnimatorStateInfo ControllerRun::CurrentState() const {
    return playing.empty() ? AnimatorStateInfo() : InfoOf(playing.back());
}

void ControllerRun::AppendClips(std::vector<WeightedClip>& clips) const {
    // Newest first, and BlendOf() puts the heavier clip first, so the front is the current state's
    // main clip. ClipPlayer relies on this when it joins a loop.
    for (auto playback = playing.rbegin(); playback != playing.rend(); ++playback) {
        for (const WeightedClip& part : BlendOf(playback->state).clips) {
            if (part.clip) {
                // The clips of a blend share a phase, not a time: at 0.5, clips of length 1 and 2
                // stand at 0.5 and 1 second.
                const float time = part.clip->TimeWithin(playback->phase * part.clip->Length());
                clips.push_back({part.clip, part.weight * playback->weight, time});
            }
        }
    }
}

std::vector<std::shared_ptr<StateBehaviour>> ControllerRun::Behaviours() const {
    std::vector<std::shared_ptr<StateBehaviour>> all;
    for (const auto& attached : behaviours) {
        all.insert(all.end(), attached.begin(), attached.end());
    }
    return all;
}

double ControllerRun::Blend::Length() const {
    double length = 0;
    for (const WeightedClip& part : clips) {
        // Lengths are averaged by weight: 1 and 2 at weights 0.75 and 0.25 give 1.25 seconds.
        length += part.clip ? part.clip->Length() * part.weight : 0;
    }
    return length;
}

ControllerRun::Blend ControllerRun::BlendOf(int state) const {
    const StateGraph::State& written = graph->states[state];
    const std::vector<StateGraph::Motion>& motions = written.motions;
    if (motions.empty() || !controller) {
        return {};
    }
    const float value = written.blendParameter ? parameters[*written.blendParameter] : 0;
    // This needs thresholds in rising order. With 0, 1 and 3, a value of 1.5 lies between 1 and 3,
    // its share is 0.25, and the lower clip gets 0.75.
    const auto above = std::ranges::upper_bound(motions, value, {}, &StateGraph::Motion::threshold);
    const StateGraph::Motion& low = above == motions.begin() ? *above : above[-1];
    // A value outside the range, or exactly on a threshold, plays one clip alone.
    if (above == motions.end() || value <= low.threshold) {
        return {{WeightedClip{controller->ClipFor(low.clip)}}};
    }
    const float share = InverseLerp(low.threshold, above->threshold, value);
    Blend blend{{WeightedClip{controller->ClipFor(low.clip), 1 - share},
                 WeightedClip{controller->ClipFor(above->clip), share}}};
    // The first place decides whose events fire and which clip is reported first.
    if (share > 0.5f) {
        std::swap(blend.clips[0], blend.clips[1]);
    }
    return blend;
}

float ControllerRun::SpeedOf(int state) const {
    const StateGraph::State& written = graph->states[state];
    return written.speed * (written.speedParameter ? parameters[*written.speedParameter] : 1);
}

AnimatorStateInfo ControllerRun::InfoOf(const Playback& playback) const {
    const float speed = SpeedOf(playback.state);
    // The length is in seconds at the present speed, so 2 at speed -0.5 lasts 4. At speed 0 the
    // plain length stands in, as there is nothing to divide by.
    const double length = BlendOf(playback.state).Length() / (speed != 0 ? std::abs(speed) : 1);
    return {graph->states[playback.state].id, static_cast<float>(playback.progress),
            static_cast<float>(length), speed};
}

}  // namespace engine
