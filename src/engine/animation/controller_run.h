#pragma once

#include "engine/animation/state_graph.h"

namespace engine {

/// One animator's way through a controller. A hook or event may do anything to it, even update it again, so
/// no reference into `playing` is kept across one.
class ControllerRun {
public:
    ControllerRun(Ref<Animator> animator, const Ref<AnimatorController>& controller);

    /// Goes on with the clips of `other` if that has the same states, and says whether it has.
    bool SwapClips(const Ref<AnimatorController>& other);
    /// Back to before the default state, with the first parameters. An update under way ends.
    void Reset();
    void Update(double seconds);

    /// Null for an unknown one.
    float* Parameter(AnimatorId id);
    AnimatorStateInfo CurrentState() const;
    /// The current state's first, and of a blend the heavier first.
    void AppendClips(std::vector<WeightedClip>& clips) const;
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours() const;

private:
    using Hook = void (StateBehaviour::*)(const Ref<Animator>&, const AnimatorStateInfo&);
    using Transition = StateGraph::Transition;

    /// The current state, or one that is fading out.
    struct Playback {
        int state = 0;
        double phase = 0;     ///< The place in its clips, in lengths.
        double progress = 0;  ///< Lengths played, in either direction.
        float weight = 1;
        bool hasMoved = false;
        bool firesEvents = true;
    };

    /// The two clips that a state plays at present, the heavier first. Either may be empty.
    struct Blend {
        double Length() const;
        bool IsLooping() const { return clips[0].clip && clips[0].clip->IsLooping(); }

        std::array<WeightedClip, 2> clips;
    };

    /// Does the next thing that is due within `seconds`, and takes off the time used. False when none is.
    bool Step(double& seconds);
    void Enter();
    void Take(const Transition& transition);
    bool IsOpen(const Transition& transition) const;
    /// Of the current state: 0 when the transition is due, and infinite if the state stands still.
    double SecondsUntil(const Transition& transition) const;
    void Advance(double seconds);
    void AdvanceFade(float seconds);
    void AdvancePlayback(size_t index, double seconds);
    void CallHooks(Hook hook, const Playback& playback);

    Blend BlendOf(int state) const;
    float SpeedOf(int state) const;
    AnimatorStateInfo InfoOf(const Playback& playback) const;

    Ref<Animator> animator;
    Ref<AnimatorController> controller;
    std::shared_ptr<const StateGraph> graph;
    std::vector<float> parameters;
    std::vector<std::vector<std::shared_ptr<StateBehaviour>>> behaviours;  ///< For each state.
    /// For each state, whether this update has entered it. None is entered twice, so no loop can hang.
    std::vector<bool> visited;
    std::vector<Playback> playing;  ///< The current state last.
    bool hasEntered = false;        ///< Whether the current state's entry has been announced.
    float fadeLeft = 0;             ///< Seconds.
    int resets = 0;
    bool isUpdating = false;
};

}  // namespace engine
