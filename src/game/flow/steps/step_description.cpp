/*
 * Links a class name from content to its type. The lookup is delayed until the type is needed and
 * then cached, and Problem puts into words why an entry cannot be used.
 */
#include "game/flow/steps/step_description.h"

#include "engine/data/content_check.h"
#include "engine/data/node.h"

void StepDescription::ReadFrom(const Node& node, Reader&) {
    fullClassName = node.IsNull() ? "" : node.AsString();
    // Drops the type of the previous name, which Type would otherwise go on returning.
    cachedType = nullptr;
}

const TypeInfo* StepDescription::Type() const {
    // An unknown name leaves the cache null, so it is searched for again on each call.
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
    // Has to come first, because the checks below dereference the type.
    if (!Type()) {
        return Format("There is no step '{}'", fullClassName);
    }
    if (!Type()->CanCreate()) {
        return "Can't find any constructor for " + fullClassName;
    }
    return Type()->IsA(base) ? "" : fullClassName + " isn't a ILevelStep";
}

void StepDescription::Check(const Object& list, const std::vector<StepDescription>& entries,
                            const TypeInfo& base) {
    for (const StepDescription& entry : entries) {
        if (const std::string problem = entry.Problem(base); !problem.empty()) {
            ContentCheck::Report(list, problem);
        }
    }
}
