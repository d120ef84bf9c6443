/*
 * Blends weighted clips, layer by layer, into the properties of an object and those below it.
 * Binding turns a clip's channels into indices of shared slots, so clips that move the same
 * property add up in one slot. Add sums the open layer, EndLayer folds that sum over the layers
 * below, and Write puts out each slot and clears it for the next round. Slots are only ever
 * appended, which keeps the stored indices valid.
 */
#include "engine/animation/animated_pose.h"

#include "engine/animation/clip_channel.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Form = PropertyPath::Form;

/// A quaternion and its negative are the same rotation; mixing goes the short way only with the nearer one.
Vector4 Aligned(Vector4 value, Vector4 with, Form form) {
    return form == Form::Rotation && Dot(value, with) < 0 ? -value : value;
}

}  // namespace

void AnimatedPose::Hold(const Ref<AnimationClip>& clip) {
    for (const int index : Bind(clip).slots) {
        if (index != kMissing) {
            slots[index]->isHeld = true;
        }
    }
}

void AnimatedPose::ForgetClips() {
    bindings.clear();
    for (const auto& slot : slots) {
        // A slot that was held counts as animated last time, so the next Write returns it to rest
        // once and its rest is not read from a posed property.
        slot->wasAnimated |= std::exchange(slot->isHeld, false);
    }
}

void AnimatedPose::Add(const WeightedClip& sample) {
    if (!sample.clip || sample.weight <= 0) {
        return;
    }
    const std::vector<int>& indices = Bind(sample.clip).slots;
    const std::vector<ClipChannel>& channels = sample.clip->Channels();
    for (size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] != kMissing && slots[indices[i]]->property.Exists()) {
            Mix(*slots[indices[i]], channels[i], sample);
        }
    }
    isLayerOpen = true;
}

void AnimatedPose::Mix(Slot& slot, const ClipChannel& channel, const WeightedClip& sample) {
    if (!std::exchange(slot.isAnimated, true)) {
        // Rest is read only while the property is free of the pose. Otherwise it may still show
        // what the last Write put there, and that would become the new rest.
        if (!slot.wasAnimated && !slot.isHeld) {
            slot.rest = slot.property.Read();
        }
        slot.value = slot.rest;
    }
    // With 0.25 kept by the layers below, a weight of 1 counts for 0.75.
    const float share = sample.weight * (1 - slot.kept);
    if (share <= 0) {
        return;
    }
    // Gathered apart from `kept` until EndLayer, so that clips of one layer do not take shares
    // from each other.
    if (channel.IsKept()) {
        slot.keeping += share;
    }
    const Form form = slot.property.GetForm();
    const Vector4 weight = channel.Mask() * share;
    if (form != Form::Whole) {
        slot.sum += Aligned(channel.NumbersAt(sample.time), slot.sum, form) * weight;
    } else if (share >= slot.weight.x) {
        slot.whole = &channel.WholeAt(sample.time);
    }
    slot.weight += weight;
}

void AnimatedPose::EndLayer() {
    if (!std::exchange(isLayerOpen, false)) {
        return;
    }
    for (const auto& slot : slots) {
        const Vector4 below = Aligned(slot->value, slot->sum, slot->property.GetForm());
        // Weights that add up to 0.25 let 0.75 of the value below through; weights that add up to
        // 2 are divided by 2 and hide it. This goes number by number, so an axis that the layer
        // leaves alone has weight 0 and keeps its value.
        slot->value = slot->sum / glm::max(slot->weight, 1.f) + below * glm::max(1.f - slot->weight, 0.f);
        slot->sum = {};
        slot->weight = {};
        slot->kept = std::min(slot->kept + std::exchange(slot->keeping, 0.f), 1.f);
    }
}

void AnimatedPose::Write() {
    EndLayer();
    for (size_t i = 0; i < slots.size(); ++i) {
        WriteSlot(*slots[i]);
    }
}

void AnimatedPose::WriteSlot(Slot& slot) {
    slot.kept = 0;
    const bool isAnimated = std::exchange(slot.isAnimated, false);
    const bool wasAnimated = std::exchange(slot.wasAnimated, isAnimated);
    const Node* whole = std::exchange(slot.whole, nullptr);
    if (!slot.property.Exists() || !(isAnimated || wasAnimated || slot.isHeld)) {
        return;
    }
    if (slot.property.GetForm() != Form::Whole) {
        const Vector4 value = isAnimated ? slot.value : slot.rest;
        slot.property.Write(glm::mix(slot.property.Read(), value, glm::greaterThan(slot.mask, Vector4(0))));
    } else if (std::exchange(slot.writtenWhole, whole) != whole && whole) {
        // Reached only when the key differs from the one written last, so what game code sets in
        // between stays until the next key.
        slot.property.WriteWhole(*whole);
    }
}

const AnimatedPose::Binding& AnimatedPose::Bind(const Ref<AnimationClip>& clip) {
    const auto known = std::ranges::find(bindings, clip, &Binding::clip);
    if (known != bindings.end()) {
        return *known;
    }
    Binding binding{clip};
    for (const ClipChannel& channel : clip->Channels()) {
        binding.slots.push_back(SlotFor(channel));
    }
    return bindings.emplace_back(std::move(binding));
}

int AnimatedPose::SlotFor(const ClipChannel& channel) {
    const std::optional<AnimatedProperty> property = AnimatedProperty::Find(channel.Path(), *root);
    if (!property) {
        if (!channel.Path().isOptional) {
            LogError(channel.MissingOn(*root));
        }
        // The binding remembers the miss, so it is logged and searched for once, until
        // ForgetClips.
        return kMissing;
    }
    auto slot = std::ranges::find(slots, *property, &Slot::property);
    if (slot == slots.end()) {
        slot =
            slots.insert(slot, std::make_unique<Slot>(Slot{.property = *property, .rest = property->Read()}));
    }
    (*slot)->mask = glm::max((*slot)->mask, channel.Mask());
    return static_cast<int>(slot - slots.begin());
}

}  // namespace engine
