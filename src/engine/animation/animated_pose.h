#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace engine {

/// Mixes clips into the properties of one object and its descendants. Clips are added in layers; where a
/// layer's weights fall short of 1 the layer below shows, and below them all is each property's value at
/// rest. A property that a clip keeps stays as that clip's layer leaves it, for the clip's share of its
/// layer, whatever the layers over it set.
class AnimatedPose {
public:
    explicit AnimatedPose(Ref<SceneObject> root) : root(std::move(root)) {}

    /// Has the clip's properties written every time, at rest when nothing animates them. Any other property
    /// returns to rest once, and is then left alone.
    void Hold(const Ref<AnimationClip>& clip);
    /// Lets go of all that is held, and looks the paths up again when they are next needed.
    void ForgetClips();

    void Add(const WeightedClip& sample);
    void EndLayer();
    /// Ends the last layer and writes the result.
    void Write();

private:
    static constexpr int kMissing = -1;

    struct Slot {
        AnimatedProperty property;
        Vector4 mask;  ///< 1 for each number that some clip sets.
        Vector4 rest;
        Vector4 value;      ///< Of the finished layers.
        Vector4 sum;        ///< Of the open layer.
        Vector4 weight;     ///< Of the open layer.
        float kept = 0;     ///< By the finished layers: the share that the open one cannot change.
        float keeping = 0;  ///< By the open layer.
        const Node* whole = nullptr;
        const Node* writtenWhole = nullptr;
        bool isHeld = false;
        bool isAnimated = false;
        bool wasAnimated = false;
    };

    struct Binding {
        Ref<AnimationClip> clip;
        std::vector<int> slots;  ///< For each channel.
    };

    const Binding& Bind(const Ref<AnimationClip>& clip);
    int SlotFor(const ClipChannel& channel);
    static void Mix(Slot& slot, const ClipChannel& channel, const WeightedClip& sample);
    static void WriteSlot(Slot& slot);

    Ref<SceneObject> root;
    std::vector<Binding> bindings;
    /// Apart in memory: a write runs game code, which may add more.
    std::vector<std::unique_ptr<Slot>> slots;
    bool isLayerOpen = false;
};

}  // namespace engine
