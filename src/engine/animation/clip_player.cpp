/*
 * Plays named clips on an object, each with its own time, weight and fade, and adds the enabled
 * ones to a pose as one layer. Enabling the player ties it to the object's animator. Advance()
 * moves times and fades and fires events, while AddTo() only reads what that left behind.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animated_pose.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr const char* kDefaultState = "Default";
/// Seconds. A routine that has waited a clip's length finds the clip at its end, whatever the rounding.
constexpr double kEndSlack = 1e-3;

}  // namespace

void ClipState::SetEnabled(bool value) {
    enabled = value;
    if (!enabled) {
        SetTime(0);
    }
}

void ClipState::SetWeight(float value) {
    weight = value;
    fadeLeft = 0;
}

void ClipState::SetTime(float seconds) {
    time = seconds;
    // A state put back to 0 counts as not yet moved, so its next passage is marked as the first
    // one.
    hasMoved = seconds != 0;
}

void ClipState::Start() {
    enabled = true;
    // A finished clip would otherwise stay on its last pose. One of length 2 starts over from
    // 1.999 on; a clip that loops or runs backwards keeps its time.
    if (!clip->IsLooping() && speed > 0 && time >= clip->Length() - kEndSlack) {
        SetTime(0);
    }
}

void ClipState::Stop() {
    SetWeight(0);
    SetEnabled(false);
}

void ClipState::FadeTo(float target, float seconds) {
    targetWeight = target;
    fadeLeft = seconds;
}

void ClipState::AdvanceFade(float seconds) {
    if (fadeLeft > seconds) {
        // Dividing by the time left keeps the fade linear. From 0 to 1 over one second in steps of
        // 0.25, the shares are 1/4 and then 1/3, giving weights 0.25 and 0.5.
        weight = Lerp(weight, targetWeight, seconds / fadeLeft);
        fadeLeft -= seconds;
    } else if (fadeLeft > 0) {
        SetWeight(targetWeight);
        // A state that has faded out is disabled here, which also rewinds it.
        SetEnabled(targetWeight > 0);
    }
}

AnimationClip::Passage ClipState::AdvanceTime(float seconds) {
    auto phase = [this] {
        const double lengths = clip->Length() > 0 ? time / clip->Length() : 0;
        // A looping clip counts on past 1, so 5 seconds of a clip of length 2 is 2.5. Others stop
        // at 0 or 1, though their time runs on.
        return clip->IsLooping() ? lengths : Clamp(lengths, 0.0, 1.0);
    };
    const double from = phase();
    time += seconds * speed;
    return {from, phase(), !std::exchange(hasMoved, true)};
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::clip);
    type.Field("playAutomatically", &ClipPlayer::playAutomatically);
}
REGISTER_TYPE(ClipPlayer);

Ref<ClipState> ClipPlayer::AddClip(const Ref<AnimationClip>& added, const std::string& name) {
    if (!added) {
        throw std::invalid_argument("a clip player cannot play a missing clip");
    }
    const Ref<ClipState> known = FindState(name);
    // States are held by pointer, so a Ref to one stays good when the list grows.
    return known ? known : states.emplace_back(std::make_unique<ClipState>(added, name)).get();
}

Ref<ClipState> ClipPlayer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &ClipState::name);
    return found != states.end() ? found->get() : nullptr;
}

std::vector<Ref<ClipState>> ClipPlayer::States() const {
    std::vector<Ref<ClipState>> all;
    for (const auto& state : states) {
        all.push_back(state.get());
    }
    return all;
}

void ClipPlayer::Play(std::string_view name) {
    const Ref<ClipState> played = FindState(name);
    if (!played) {
        return;
    }
    for (const auto& state : states) {
        if (played != state.get()) {
            state->Stop();
        }
    }
    played->Start();
    played->SetWeight(1);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const Ref<ClipState> played = FindState(name);
    // Without a length there is no fade to advance, so the change has to happen at once.
    if (!played || seconds <= 0) {
        return Play(name);
    }
    for (const auto& state : states) {
        // This includes the state to be played, so its own fade to 1 must be set afterwards.
        state->FadeTo(0, seconds);
    }
    // Start() enables the state, so this has to be asked first. A state that is already playing
    // keeps its own time.
    if (!played->enabled) {
        FollowController(*played);
    }
    played->Start();
    played->FadeTo(1, seconds);
}

// So that nothing jumps when the player is switched off after the fade.
void ClipPlayer::FollowController(ClipState& state) const {
    const std::vector<WeightedClip> below = animator ? animator->CurrentClips() : std::vector<WeightedClip>();
    if (!below.empty() && below.front().clip == state.clip && state.clip->IsLooping()) {
        state.SetTime(below.front().time);
    }
}

void ClipPlayer::Stop(std::string_view name) {
    if (const Ref<ClipState> state = FindState(name)) {
        state->Stop();
    }
}

void ClipPlayer::StopAll() {
    for (const auto& state : states) {
        state->Stop();
    }
}

void ClipPlayer::OnEnable() {
    animator = Find<Animator>() ? Find<Animator>() : Owner()->Add<Animator>();
    animator->player = this;
    if (clip) {
        // On a later enabling AddClip() finds the state that is there, so no second one appears.
        AddClip(clip, kDefaultState);
    }
    if (clip && playAutomatically) {
        Play(kDefaultState);
    }
}

void ClipPlayer::Advance(float seconds) {
    // An event can add clips or disable the player, so both the size and the player are checked
    // again on each turn.
    for (size_t i = 0; i < states.size() && IsActiveAndEnabled(); ++i) {
        ClipState& state = *states[i];
        if (!state.enabled) {
            continue;
        }
        // The passage is taken before the fade, which may disable the state and set its time to 0.
        const AnimationClip::Passage passage = state.AdvanceTime(seconds);
        state.AdvanceFade(seconds);
        state.clip->FireEvents(passage, Owner(),
                               [this, &state] { return IsActiveAndEnabled() && state.enabled; });
    }
}

void ClipPlayer::AddTo(AnimatedPose& pose) const {
    float total = 0;
    for (const auto& state : states) {
        total += state->enabled ? state->weight : 0;
    }
    // Weights are scaled down but never up. Two of 1 become 0.5 each, while a lone 0.3 stays and
    // leaves 0.7 to what lies below.
    const float scale = Clamp01(outputWeight) / std::max(total, 1.f);
    for (const auto& state : states) {
        if (state->enabled) {
            pose.Add({state->clip, state->weight * scale, state->clip->TimeWithin(state->time)});
        }
    }
    pose.EndLayer();
}

}  // namespace engine
