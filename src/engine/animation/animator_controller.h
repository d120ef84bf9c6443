#pragma once

#include <map>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_id.h"

namespace engine {

struct StateGraph;

struct AnimatorParameter {
    enum class Kind { Bool, Int, Float, Trigger };

    std::string name;
    AnimatorId id;
    Kind kind = Kind::Float;
    float initial = 0;
};

/// States that play clips, and the transitions between them. An `Animator` runs it.
class AnimatorController : public Asset {
public:
    AnimatorController();

    /// In written order.
    const std::vector<AnimatorParameter>& Parameters() const;
    /// Each clip that it plays, once, in the order of the states.
    std::vector<Ref<AnimationClip>> Clips() const;

    virtual const std::shared_ptr<const StateGraph>& Graph() const { return graph; }
    /// What plays where the graph has `written`.
    virtual const Ref<AnimationClip>& ClipFor(const Ref<AnimationClip>& written) const { return written; }

protected:
    void ReadFrom(const Node& node, Reader& reader) override;
    void CopyFrom(const Asset& source, Copier& copier) override;

private:
    std::shared_ptr<const StateGraph> graph;
};

/// Another controller, with some of its clips replaced.
class OverrideController : public AnimatorController {
public:
    static void Describe(Type<OverrideController>& type);

    const std::shared_ptr<const StateGraph>& Graph() const override;
    const Ref<AnimationClip>& ClipFor(const Ref<AnimationClip>& written) const override;

protected:
    void ReadFrom(const Node& node, Reader& reader) override;
    void CopyFrom(const Asset& source, Copier& copier) override { Asset::CopyFrom(source, copier); }

private:
    bool IsBasedOnItself() const;
    void CheckReplacedClips(const Node& written) const;

    Ref<AnimatorController> controller;
    std::map<std::string, Ref<AnimationClip>> clips;  ///< By the name of the clip replaced.
};

}  // namespace engine
