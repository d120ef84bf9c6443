/*
 * Implements the animation, activation, signal and text tracks. Their clips are passive: each
 * makes an empty behaviour and only carries settings, so the work is done by one mixer per track,
 * which goes over its inputs in every frame and drives whatever the track is bound to. The mixers
 * look up the bound object anew each frame and keep their state for one playing; what has to be
 * undone or cut short at a stop is handled in `OnGraphStop`. A `SignalReceiver` is the far end of
 * a signal track and turns signal names into calls.
 */
#include "engine/timeline/standard_tracks.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_block.h"

namespace engine {
namespace {

/// A clip that only holds settings for its track's mixer.
class PassiveClip : public ClipAsset {
public:
    std::shared_ptr<TimelineBehaviour> CreateBehaviour(const Ref<TimelineDirector>& /*director*/) override {
        return std::make_shared<TimelineBehaviour>();
    }
};

/// The keys of a clip, written without the clip round them.
struct BareKeys {
    // Makes a fresh clip to hold the keys, so that a move can be measured and sampled like any
    // other animation clip.
    void ReadFrom(const Node& node, Reader& /*reader*/) {
        clip = Assets::Create<AnimationClip>();
        clip->ReadKeys(node);
    }

    Ref<AnimationClip> clip;
};

class AnimationTrackClip : public PassiveClip {
public:
    static void Describe(Type<AnimationTrackClip>& type) {
        type.Field("clip", &AnimationTrackClip::clip);
        type.Field("move", &AnimationTrackClip::move);
    }

    // The longer of the two: a clip of 1.5 s with a move of 2 s lasts 2 s. With neither, or with
    // both empty, it falls back to the general default of 1 s.
    double DefaultDuration() const override {
        const float length = std::max(clip ? clip->Length() : 0, move.clip ? move.clip->Length() : 0);
        return length > 0 ? length : PassiveClip::DefaultDuration();
    }

    Ref<AnimationClip> clip;
    BareKeys move;
};

// Refills its overlay on the animator in every frame, so a clip that is not shown again drops out
// by itself.
class AnimationMixer : public TimelineBehaviour {
public:
    explicit AnimationMixer(std::string group) : group(std::move(group)) {}

    void OnFrame(const TimelineFrame& frame) override {
        Attach(frame.bound);
        for (const MixerInput& input : Inputs()) {
            // The animator is tested anew for each input, because an event fired by `PlayThrough`
            // may stop the timeline, and `OnGraphStop` then clears both it and the overlay in the
            // middle of this loop.
            if (animator && input.weight > 0) {
                Show(input, frame.time);
            }
            // Goes by the stretch just played and not by weight: for a clip from 1 s to 2 s, a
            // frame from 1.95 s to 2.05 s still counts, though the clip has no weight left.
            if (animator && frame.since < input.clip->End() && frame.time >= input.clip->start) {
                PlayThrough(*input.clip, frame);
            }
        }
    }

    void OnGraphStop() override {
        animator = nullptr;
        overlay = nullptr;
    }

private:
    void Attach(const Ref<Object>& bound) {
        const Ref<SceneElement> element = bound.As<SceneElement>();
        const Ref<Animator> found = element ? element->Find<Animator>() : nullptr;
        // An overlay belongs to one animator, so a new one is added only when the binding leads to
        // another animator. Otherwise the same overlay is emptied for this frame.
        if (std::exchange(animator, found) != found) {
            overlay = animator ? animator->AddOverlay() : nullptr;
        } else if (overlay) {
            overlay->clear();
        }
    }

    void Show(const MixerInput& input, double time) {
        if (const Ref<AnimationClip> clip = input.clip->AssetAs<AnimationTrackClip>()->clip) {
            overlay->push_back({clip, input.weight, clip->TimeWithin(input.clip->LocalTime(time))});
        }
    }

    /// Includes the frame in which the clip ends, so that a move arrives and the last events fire.
    void PlayThrough(const TimelineClip& placed, const TimelineFrame& frame) {
        const auto asset = placed.AssetAs<AnimationTrackClip>();
        // Both ends are cut to the clip. With a start of 1, an end of 2 and a `clipIn` of 0.5, a
        // frame from 1.95 to 2.05 gives 1.45 to 1.5.
        const double from = placed.LocalTime(std::max(frame.since, placed.start));
        const double to = placed.LocalTime(std::min(frame.time, placed.End()));
        // A move is sampled without its weight, so where two clips overlap, the one that starts
        // later is sampled last.
        if (asset->move.clip) {
            asset->move.clip->Sample(Figure(), static_cast<float>(to));
        }
        if (animator && asset->clip) {
            // Events take their stretch in lengths of the clip: from 1 s to 3 s of a clip of 2 s
            // is 0.5 to 1.5. The tiny minimum avoids a division by zero for an empty clip.
            const double length = std::max(asset->clip->Length(), std::numeric_limits<float>::min());
            // The last argument turns false once an event has stopped the timeline, as
            // `OnGraphStop` clears the animator.
            asset->clip->FireEvents({from / length, to / length, frame.HasPassed(placed.start)},
                                    animator->Owner(), [this] { return static_cast<bool>(animator); });
        }
    }

    // Climbs from the animator's own transform to the nearest one with the group's name. The
    // animator must not be null here.
    Ref<SceneObject> Figure() const {
        Ref<Transform> named = animator->GetTransform();
        while (named && named->Name() != group) {
            named = named->Parent();
        }
        return named ? named->Owner() : animator->Owner();
    }

    std::string group;
    Ref<Animator> animator;
    std::shared_ptr<Animator::Overlay> overlay;
};

/// Null when no clip has any weight.
const TimelineClip* HeaviestClip(const std::vector<MixerInput>& inputs) {
    // Among equal weights the first wins, which is the clip that starts earlier.
    const auto heaviest = std::ranges::max_element(inputs, {}, &MixerInput::weight);
    return heaviest != inputs.end() && heaviest->weight > 0 ? heaviest->clip : nullptr;
}

class ActivationMixer : public TimelineBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override {
        if (const Ref<SceneObject> object = frame.bound.As<SceneObject>()) {
            // Set in every frame, so a change made elsewhere lasts only until the next one.
            object->SetActive(HeaviestClip(Inputs()) != nullptr);
        }
    }
};

class SignalClip : public PassiveClip {
public:
    static void Describe(Type<SignalClip>& type) { type.Field("signal", &SignalClip::signal); }

    // Only the start of a signal matters, so it needs no length.
    double DefaultDuration() const override { return 0; }

    std::string signal;
};

class SignalMixer : public TimelineBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override {
        const Ref<SignalReceiver> receiver = frame.bound.As<SignalReceiver>();
        for (const MixerInput& input : Inputs()) {
            // A reaction may stop the timeline, and the signals that remain in this frame must
            // then not be sent.
            if (receiver && !isStopped && frame.HasPassed(input.clip->start)) {
                receiver->Receive(input.clip->AssetAs<SignalClip>()->signal);
            }
        }
    }

    void OnGraphStop() override { isStopped = true; }

private:
    bool isStopped = false;
};

class TextClip : public PassiveClip {
public:
    static void Describe(Type<TextClip>& type) { type.Field("text", &TextClip::text); }

    std::string text;
};

class TextMixer : public TimelineBehaviour {
public:
    void OnFrame(const TimelineFrame& frame) override {
        const TimelineClip* clip = HeaviestClip(Inputs());
        // Null without a clip, so that wherever `block` is set below there is also a clip to read
        // from.
        const Ref<TextBlock> wanted = clip ? frame.bound.As<TextBlock>() : nullptr;
        // Passing straight from one clip to the next leaves the block the same, so `ownText` keeps
        // the block's own words and not those of the first clip.
        if (wanted != block) {
            // The old block gets its text back before `ownText` is overwritten with that of the
            // new one.
            Restore();
            block = wanted;
            ownText = block ? block->Text() : "";
        }
        if (block) {
            block->SetText(clip->AssetAs<TextClip>()->text);
        }
    }

    void OnGraphStop() override { Restore(); }

private:
    void Restore() {
        if (block) {
            block->SetText(ownText);
        }
    }

    Ref<TextBlock> block;  ///< While it shows a clip's text.
    std::string ownText;
};

}  // namespace

// Registered in its own right because activation clips are of this plain kind.
REGISTER_TYPE(PassiveClip);
REGISTER_TYPE(AnimationTrackClip);
REGISTER_TYPE(SignalClip);
REGISTER_TYPE(TextClip);
REGISTER_TYPE(AnimationTrack);
REGISTER_TYPE(ActivationTrack);
REGISTER_TYPE(SignalTrack);
REGISTER_TYPE(TextTrack);

const TypeInfo& AnimationTrack::ClipType() const {
    return TypeOf<AnimationTrackClip>();
}

const TypeInfo* AnimationTrack::BindingType() const {
    return &TypeOf<Animator>();
}

std::shared_ptr<TimelineBehaviour> AnimationTrack::CreateMixer(const Ref<TimelineDirector>& /*director*/) {
    // The mixer finds the object to move by this name.
    return std::make_shared<AnimationMixer>(Group());
}

const TypeInfo& ActivationTrack::ClipType() const {
    return TypeOf<PassiveClip>();
}

const TypeInfo* ActivationTrack::BindingType() const {
    return &TypeOf<SceneObject>();
}

std::shared_ptr<TimelineBehaviour> ActivationTrack::CreateMixer(const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<ActivationMixer>();
}

const TypeInfo& SignalTrack::ClipType() const {
    return TypeOf<SignalClip>();
}

const TypeInfo* SignalTrack::BindingType() const {
    return &TypeOf<SignalReceiver>();
}

std::shared_ptr<TimelineBehaviour> SignalTrack::CreateMixer(const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<SignalMixer>();
}

const TypeInfo& TextTrack::ClipType() const {
    return TypeOf<TextClip>();
}

const TypeInfo* TextTrack::BindingType() const {
    return &TypeOf<TextBlock>();
}

std::shared_ptr<TimelineBehaviour> TextTrack::CreateMixer(const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<TextMixer>();
}

void SignalReceiver::Describe(Type<SignalReceiver>& type) {
    type.Field("reactions", &SignalReceiver::reactions);
}
REGISTER_TYPE(SignalReceiver);

void SignalReceiver::Receive(const std::string& signal) {
    // Looked up with `find`, as `[]` would add an empty reaction for each unknown signal.
    if (const auto found = reactions.find(signal); found != reactions.end()) {
        found->second.Invoke();
    }
}

}  // namespace engine
