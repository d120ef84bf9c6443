/*
 * Reads clips from content, poses objects with them and fires the events that a stretch of play
 * passes. The order in ReadFrom matters: keys come first, as they create the channels that "keeps"
 * marks and set the least length, events may extend that length, and a written length comes last
 * because it may lengthen the clip but not cut it. FireEvents relies on the events being sorted by
 * then. An event looks up its methods on the receiver each time it fires, and Check makes the same
 * lookup without calling anything.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/animated_pose.h"
#include "engine/animation/clip_channel.h"
#include "engine/core/log.h"
#include "engine/data/asset_loader.h"
#include "engine/data/describe.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// In lengths of the clip: more than rounding can move an event.
constexpr double kSlack = 1e-6;
// A step that spans more loops than this fires the events of the first 1000 only, which bounds the
// work of one call.
constexpr int kMostLoopsInAStep = 1000;

/// Where an event counts as passed. One on the seam of a loop fires only if play goes on beyond the seam.
double FiringPoint(double loop, double fraction) {
    // An event at 0.5 in loop 2 counts as passed at 2.499999, so a step that ends a rounding error
    // short of 2.5 still fires it. One at the start of loop 3 waits until 3.000001, while one at
    // the end of loop 2 fires at 2.999999, before the seam.
    return loop + fraction + (fraction == 0 && loop != 0 ? kSlack : -kSlack);
}

}  // namespace

/// A call of a method by name, on each component that has it: `[time, "Method", argument]`.
class AnimationClip::Event {
public:
    explicit Event(const Node& node) : written(node) {
        if (node.AsList().size() < 2 || node.AsList().size() > 3) {
            node.Fail("an event is a time, a method and perhaps an argument");
        }
        time = node.AsList()[0].AsFloat();
        if (time < 0) {
            node.Fail("the event comes before the clip's start");
        }
        const std::string& name = node.AsList()[1].AsString();
        isOptional = name.starts_with('?');
        method = name.substr(isOptional ? 1 : 0);
    }

    float Time() const { return time; }

    void Fire(const SceneObject& receiver) const {
        ReportContentErrors([&] {
            for (const Call& call : CallsOn(receiver)) {
                // Asked again before each call, since a method called earlier in this loop may
                // have destroyed the component.
                if (Component* target = call.target.Get()) {
                    // MethodOf picks only methods with at most one parameter, so a span of length
                    // 0 or 1 over the single argument is enough.
                    const std::span arguments(&call.argument, call.method->parameters.size());
                    Guarded(target, method, [&] { call.method->Invoke(target, arguments); });
                }
            }
        });
    }

    /// Throws if nothing on `receiver` can be called so.
    void Check(const SceneObject& receiver) const { CallsOn(receiver); }

private:
    struct Call {
        Ref<Component> target;
        const MethodInfo* method;
        Value argument;
    };

    /// Prefers the overload that takes what the event gives.
    const MethodInfo* MethodOf(const Component& component) const {
        const MethodInfo* best = nullptr;
        for (const MethodInfo* candidate : component.GetType().FindMethods(method)) {
            if (candidate->parameters.size() == written.AsList().size() - 2) {
                return candidate;
            }
            // The fallback when no overload matches: `[1, "Hit", 3]` then calls a Hit without
            // parameters and drops the 3, and `[1, "Hit"]` calls a Hit with one parameter and
            // gives it an empty value.
            if (candidate->parameters.size() <= 1) {
                best = candidate;
            }
        }
        return best;
    }

    std::vector<Call> CallsOn(const SceneObject& receiver) const {
        std::vector<Call> calls;
        for (const Ref<Component>& component : receiver.Components()) {
            if (const MethodInfo* found = MethodOf(*component)) {
                calls.push_back({component, found, ArgumentFor(*found)});
            }
        }
        if (calls.empty() && !isOptional) {
            written.Fail(Format("nothing on '{}' has a method '{}'", receiver.DebugPath(), method));
        }
        return calls;
    }

    Value ArgumentFor(const MethodInfo& called) const {
        if (written.AsList().size() < 3 || called.parameters.empty()) {
            return {};
        }
        // Read for each component anew, as the type of its parameter decides what the written
        // argument becomes.
        return Reader().ReadValue(written.AsList()[2], *called.parameters[0].type);
    }

    Node written;
    float time = 0;
    std::string method;
    bool isOptional = false;
};

REGISTER_TYPE(AnimationClip);

AnimationClip::AnimationClip() = default;
AnimationClip::~AnimationClip() = default;

float AnimationClip::TimeWithin(double seconds) const {
    if (loops) {
        // In a clip of 2 seconds, 5 becomes 1 and -0.5 becomes 1.5, as floor rounds down below
        // zero too.
        return static_cast<float>(seconds - std::floor(seconds / length) * length);
    }
    return Clamp(static_cast<float>(seconds), 0.f, length);
}

void AnimationClip::Sample(const Ref<SceneObject>& object, float seconds) const {
    // The pose lives for this call only, so nothing returns the object to rest afterwards.
    AnimatedPose pose(object);
    pose.Add({Ref<AnimationClip>::Unchecked(RefBase(this)), 1, TimeWithin(seconds)});
    pose.Write();
}

void AnimationClip::FireEvents(Passage passage, const Ref<SceneObject>& receiver,
                               const std::function<bool()>& goesOn) const {
    if (events.empty()) {
        return;
    }
    // Playing backwards is playing the mirrored clip forwards.
    const bool isBackwards = passage.to < passage.from;
    // Going back from 0.75 to 0.25 is treated as going from 0.25 to 0.75. An event at 0.4 then
    // lies at 0.6 and is passed, and the events are walked from last to first to keep them in the
    // order of play.
    const double start = isBackwards ? 1 - passage.from : passage.from;
    const double end = isBackwards ? 1 - passage.to : passage.to;
    // An event right at the start has its firing point one slack before it. Moving back by two
    // lets the first step catch it; later steps start after it, so it does not fire twice.
    const double after = passage.isFirst ? start - 2 * kSlack : start;
    const double firstLoop = loops ? std::floor(start) : 0;
    for (int i = 0; i < (loops ? kMostLoopsInAStep : 1) && firstLoop + i <= end; ++i) {
        for (size_t j = 0; j < events.size(); ++j) {
            const Event& event = events[isBackwards ? events.size() - 1 - j : j];
            const double fraction = length > 0 ? event.Time() / length : 0;
            const double point = FiringPoint(firstLoop + i, isBackwards ? 1 - fraction : fraction);
            // Both are asked before each event, because the one before may have destroyed the
            // receiver or stopped the play.
            if (point > after && point <= end && receiver && goesOn()) {
                event.Fire(*receiver);
            }
        }
    }
}

std::vector<std::string> AnimationClip::ProblemsOn(const SceneObject& object) const {
    std::vector<std::string> problems;
    for (const ClipChannel& channel : channels) {
        if (!channel.Path().isOptional && !AnimatedProperty::Find(channel.Path(), object)) {
            problems.push_back(channel.MissingOn(object));
        }
    }
    for (const Event& event : events) {
        try {
            event.Check(object);
        } catch (const ContentError& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

void AnimationClip::ReadKeys(const Node& keys) {
    for (const Node& member : keys.AsMap()) {
        ReportContentErrors([&] {
            ClipChannel channel(member, loops);
            length = std::max(length, channel.EndTime());
            if (std::ranges::none_of(channels, [&](ClipChannel& known) { return known.Absorb(channel); })) {
                channels.push_back(std::move(channel));
            }
        });
    }
}

void AnimationClip::ReadFrom(const Node& node, Reader& /*reader*/) {
    node.AllowOnly({"$class", "length", "loop", "keys", "keeps", "events"});
    loops = node.Find("loop") && node.At("loop").AsBool();
    if (const Node* keys = node.Find("keys")) {
        ReadKeys(*keys);
    }
    if (const Node* kept = node.Find("keeps")) {
        for (const Node& object : kept->AsList()) {
            ReportContentErrors([&] { Keep(object); });
        }
    }
    if (const Node* list = node.Find("events")) {
        for (const Node& event : list->AsList()) {
            ReportContentErrors([&] { length = std::max(length, events.emplace_back(event).Time()); });
        }
        // Stable, so that events at the same time keep the order in which they are written.
        std::ranges::stable_sort(events, {}, &Event::Time);
    }
    if (const Node* written = node.Find("length")) {
        ReportContentErrors([&] { ReadLength(*written); });
    }
    // TimeWithin and FireEvents would have nothing to wrap in a clip without length, and
    // TimeWithin would divide by zero.
    loops = loops && length > 0;
}

void AnimationClip::Keep(const Node& object) {
    bool found = false;
    for (ClipChannel& channel : channels) {
        if (channel.Path().object == object.AsString()) {
            channel.SetKept(true);
            found = true;
        }
    }
    if (!found) {
        object.Fail(Format("the clip keeps '{}', but it animates nothing of it", object.AsString()));
    }
}

void AnimationClip::ReadLength(const Node& node) {
    if (node.AsFloat() < length) {
        node.Fail(Format("the clip's keys and events go on until {}", length));
    }
    length = node.AsFloat();
}

void AnimationClip::CopyFrom(const Asset& source, Copier& /*copier*/) {
    const auto& other = static_cast<const AnimationClip&>(source);
    length = other.length;
    loops = other.loops;
    channels = other.channels;
    events = other.events;
}

}  // namespace engine
