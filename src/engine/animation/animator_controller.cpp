/*
 * Holds the state graph that a controller reads from its node, and lets an override controller
 * present another controller's graph with some clips swapped. Callers reach the graph through the
 * virtual Graph() and its clips through the virtual ClipFor(), so Parameters() and Clips() work
 * unchanged for both classes. The graph is const and shared by pointer, so two controllers that
 * return the same pointer can differ only in their clips.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/state_graph.h"
#include "engine/core/format.h"
#include "engine/data/asset_loader.h"
#include "engine/data/describe.h"

namespace engine {

REGISTER_TYPE(AnimatorController);

// An empty graph from the start lets callers dereference Graph() before anything has been read.
AnimatorController::AnimatorController() : graph(std::make_shared<StateGraph>()) {}

const std::vector<AnimatorParameter>& AnimatorController::Parameters() const {
    return Graph()->parameters;
}

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const StateGraph::State& state : Graph()->states) {
        for (const StateGraph::Motion& motion : state.motions) {
            const Ref<AnimationClip>& clip = ClipFor(motion.clip);
            // Two written clips can have the same replacement, and a replacement can be null, so
            // the test is on the result of ClipFor().
            if (clip && std::ranges::find(clips, clip) == clips.end()) {
                clips.push_back(clip);
            }
        }
    }
    return clips;
}

void AnimatorController::ReadFrom(const Node& node, Reader& reader) {
    graph = std::make_shared<StateGraph>(ReadStateGraph(node, reader));
}

void AnimatorController::CopyFrom(const Asset& source, Copier& /*copier*/) {
    graph = static_cast<const AnimatorController&>(source).graph;
}

void OverrideController::Describe(Type<OverrideController>& type) {
    type.Field("controller", &OverrideController::controller);
    type.Field("clips", &OverrideController::clips);
}
REGISTER_TYPE(OverrideController);

const std::shared_ptr<const StateGraph>& OverrideController::Graph() const {
    return controller ? controller->Graph() : AnimatorController::Graph();
}

// The outermost override wins. A clip that it does not replace goes down the chain under its
// written name.
const Ref<AnimationClip>& OverrideController::ClipFor(const Ref<AnimationClip>& written) const {
    const auto replaced = written ? clips.find(written->Name()) : clips.end();
    if (replaced != clips.end()) {
        return replaced->second;
    }
    return controller ? controller->ClipFor(written) : written;
}

void OverrideController::ReadFrom(const Node& node, Reader& reader) {
    Asset::ReadFrom(node, reader);
    const Node& base = node.At("controller");
    // This has to come before the first call of Graph(), which would recurse without end round a
    // ring of overrides.
    if (IsBasedOnItself()) {
        controller = nullptr;
        base.Fail("the controller overrides itself");
    }
    if (const Node* written = node.Find("clips"); written && controller) {
        CheckReplacedClips(*written);
    }
}

bool OverrideController::IsBasedOnItself() const {
    auto base = controller.As<OverrideController>();
    while (base && base != this) {
        base = base->controller.As<OverrideController>();
    }
    return static_cast<bool>(base);
}

void OverrideController::CheckReplacedClips(const Node& written) const {
    std::set<std::string> names;
    // These are the names written in the graph, not those of clips that a base override puts in
    // their place, because ClipFor() looks up written names.
    for (const StateGraph::State& state : Graph()->states) {
        for (const StateGraph::Motion& motion : state.motions) {
            names.insert(motion.clip->Name());
        }
    }
    for (const Node& member : written.AsMap()) {
        if (!names.contains(member.Key())) {
            member.Fail(Format("'{}' plays no clip '{}'", controller->Name(), member.Key()));
        }
    }
}

}  // namespace engine
