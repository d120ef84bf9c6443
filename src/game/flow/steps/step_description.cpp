#include "game/flow/steps/step_description.h"

#include "engine/data/node.h"

void StepDescription::ReadFrom(const Node& node, Reader&) {
    fullClassName = node.IsNull() ? "" : node.AsString();
    cachedType = nullptr;
}

const TypeInfo* StepDescription::Type() const {
    if (!cachedType) {
        const auto found = std::ranges::find(AllTypes(), fullClassName, &TypeInfo::FullName);
        cachedType = found == AllTypes().end() ? nullptr : *found;
    }
    return cachedType;
}

void StepDescription::SetType(const TypeInfo* type) {
    cachedType = type;
    fullClassName = type ? type->FullName() : "";
}

std::string StepDescription::Problem(const TypeInfo& base) const {
    if (!Type()) {
        return Format("There is no step '{}'", fullClassName);
    }
    if (!Type()->CanCreate()) {
        return "Can't find any constructor for " + fullClassName;
    }
    return Type()->IsA(base) ? "" : fullClassName + " isn't a ILevelStep";
}
