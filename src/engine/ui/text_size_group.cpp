#include "engine/ui/text_size_group.h"

#include <map>

#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

std::vector<Ref<TextSizeGroup>>& EnabledGroups() {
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
    const std::vector<Ref<TextSizeGroup>> groups = EnabledGroups();
    for (const Ref<TextSizeGroup>& group : groups) {
        if (group) {
            group->Fit();
        }
    }
}

void TextSizeGroup::Fit() const {
    std::vector<Ref<Label>> labels;
    Gather(GetTransform(), labels);
    std::map<float, float> tightest;  // Font size given, to the scale that all of that size can take.
    for (const Ref<Label>& label : labels) {
        auto [kind, added] = tightest.try_emplace(label->FontSize(), 1.f);
        kind->second = std::min(kind->second, label->Layout().FittedScale());
    }
    for (const Ref<Label>& label : labels) {
        label->SetShrinkLimit(tightest[label->FontSize()]);
    }
}

void TextSizeGroup::Gather(const Ref<Transform>& transform, std::vector<Ref<Label>>& labels) const {
    for (const Ref<Transform>& child : transform->Children()) {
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
