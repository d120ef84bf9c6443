#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AnimatedPose;
class Animator;

/// A clip in a `ClipPlayer`. Only an enabled one moves and shows; one that does not loop holds its last pose.
class ClipState : public Tracked {
public:
    ClipState(Ref<AnimationClip> clip, std::string name) : clip(std::move(clip)), name(std::move(name)) {}

    const std::string& Name() const { return name; }
    const Ref<AnimationClip>& Clip() const { return clip; }

    bool IsEnabled() const { return enabled; }
    /// Disabling also rewinds.
    void SetEnabled(bool value);
    float Weight() const { return weight; }
    /// Ends its part in a cross-fade.
    void SetWeight(float value);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Seconds. Setting it fires none of the events in between.
    float Time() const { return static_cast<float>(time); }
    void SetTime(float seconds);
    float NormalizedTime() const { return clip->Length() > 0 ? Time() / clip->Length() : 0; }
    void SetNormalizedTime(float lengths) { SetTime(lengths * clip->Length()); }

private:
    friend class ClipPlayer;

    void Start();
    void Stop();
    void FadeTo(float target, float seconds);
    void AdvanceFade(float seconds);
    AnimationClip::Passage AdvanceTime(float seconds);

    Ref<AnimationClip> clip;
    std::string name;
    bool enabled = false;
    float weight = 0;
    float speed = 1;
    double time = 0;
    bool hasMoved = false;
    float targetWeight = 0;
    float fadeLeft = 0;  ///< Seconds.
};

/// Plays named clips over the controller of its object's `Animator`, which goes on underneath and shows
/// wherever the weights fall short of 1. It moves with that animator's updates, and adds one if there is
/// none.
class ClipPlayer : public Component {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// A state that has the name already is returned as it is. Throws without a clip.
    Ref<ClipState> AddClip(const Ref<AnimationClip>& added, const std::string& name);
    /// Empty if there is none.
    Ref<ClipState> FindState(std::string_view name) const;
    /// Oldest first.
    std::vector<Ref<ClipState>> States() const;

    /// Stops all the others. The state goes on from its time, unless it had reached its end.
    /// These three do nothing for an unknown name.
    void Play(std::string_view name);
    /// Likewise, but over `seconds`. The clip that the controller is looping joins in at the same place.
    void CrossFade(std::string_view name, float seconds);
    /// Disables the state, with weight 0 and time 0.
    void Stop(std::string_view name);
    void StopAll();

    /// The clip given in content, which is the state "Default".
    const Ref<AnimationClip>& Clip() const { return clip; }
    /// Whether that one starts whenever the player is enabled.
    void SetPlaysAutomatically(bool value) { playAutomatically = value; }
    float OutputWeight() const { return outputWeight; }
    /// How much of the player's result, from 0 to 1, replaces the controller's.
    void SetOutputWeight(float value) { outputWeight = value; }

protected:
    void OnEnable() override;

private:
    friend class Animator;

    void Advance(float seconds);
    void AddTo(AnimatedPose& pose) const;
    void FollowController(ClipState& state) const;

    Ref<AnimationClip> clip;
    bool playAutomatically = true;
    float outputWeight = 1;
    Ref<Animator> animator;
    std::vector<std::unique_ptr<ClipState>> states;
};

}  // namespace engine
