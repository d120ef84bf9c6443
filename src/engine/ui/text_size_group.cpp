/*
 * Gives labels that look alike within a group one common shrink limit. Once a frame FitAll goes
 * through the enabled groups; each gathers the labels below it, sorts them into kinds and hands
 * every label the smallest scale found in its kind. SetAlike answers for two labels whether they
 * share such a kind and group.
 */
#include "engine/ui/text_size_group.h"

#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

std::vector<Ref<TextSizeGroup>>& EnabledGroups() {
    // Created on first use and never destroyed, so it is there for any group, however early or
    // late in the program.
    static auto* groups = new std::vector<Ref<TextSizeGroup>>;
    return *groups;
}

}  // namespace

const bool TextSizeGroup::fitting = Frame::AddSystem(Phase::Layout, 5, FitAll);

void TextSizeGroup::Describe(Type<TextSizeGroup>&) {}
REGISTER_TYPE(TextSizeGroup);

void TextSizeGroup::OnEnable() {
    EnabledGroups().push_back(this);
}

void TextSizeGroup::OnDisable() {
    std::erase(EnabledGroups(), this);
}

void TextSizeGroup::FitAll() {
    // Works on a copy, so a group that is enabled or disabled during the fitting does not disturb
    // the loop.
    const std::vector<Ref<TextSizeGroup>> groups = EnabledGroups();
    for (const Ref<TextSizeGroup>& group : groups) {
        if (group) {
            group->Fit();
        }
    }
}

bool TextSizeGroup::OfOneKind(const Label& one, const Label& other) {
    // Not by opacity, so that a text fading in keeps the size of its neighbours.
    const Color a = one.GetColor();
    const Color b = other.GetColor();
    return one.FontSize() == other.FontSize() && one.GetFont() == other.GetFont() &&
           one.GetFontMaterial() == other.GetFontMaterial() && a.r == b.r && a.g == b.g && a.b == b.b;
}

bool TextSizeGroup::SetAlike(const Label& one, const Label& other) {
    auto groupOf = [](const Label& label) -> const TextSizeGroup* {
        for (Ref<Transform> at = label.GetTransform(); at; at = at->Parent()) {
            if (const Ref<TextSizeGroup> group = at->Find<TextSizeGroup>()) {
                return group.Get();
            }
        }
        return nullptr;
    };
    const TextSizeGroup* group = groupOf(one);
    // Two labels without a group above them are not set alike, though both searches end in null.
    return group && group == groupOf(other) && OfOneKind(one, other);
}

void TextSizeGroup::Fit() const {
    std::vector<Ref<Label>> labels;
    Gather(GetTransform(), labels);
    // Each kind's first label, and the scale that all of that kind can take.
    std::vector<std::pair<Ref<Label>, float>> kinds;
    auto kindOf = [&](const Ref<Label>& label) -> float& {
        for (auto& [first, scale] : kinds) {
            if (OfOneKind(*first, *label)) {
                return scale;
            }
        }
        // Adding a kind may move the others in memory, so a returned reference is good only until
        // the next call.
        return kinds.emplace_back(label, 1.f).second;
    };
    // Limits wait for a second pass, as the tightest label may come last: scales of 1, 0.9 and 0.8
    // give 0.8 to all three. Starting from 1, a kind is never enlarged.
    for (const Ref<Label>& label : labels) {
        float& scale = kindOf(label);
        scale = std::min(scale, label->FittedScaleOfEveryForm());
    }
    for (const Ref<Label>& label : labels) {
        label->SetShrinkLimit(kindOf(label));
    }
}

void TextSizeGroup::Gather(const Ref<Transform>& transform, std::vector<Ref<Label>>& labels) const {
    for (const Ref<Transform>& child : transform->Children()) {
        // Skips the whole branch, whereas a label that is disabled or does not shrink is passed
        // over but its children are still searched.
        if (!child->Owner()->IsActive() || child->Find<TextSizeGroup>()) {
            continue;
        }
        if (const Ref<Label> label = child->Find<Label>();
            label && label->IsEnabled() && label->ShrinksToFit()) {
            labels.push_back(label);
        }
        Gather(child, labels);
    }
}

}  // namespace engine
