#pragma once

#include "framework/core/prelude.h"

/// An entry of a step list. In content, the step's class name.
class StepDescription {
public:
    StepDescription() = default;
    explicit StepDescription(const TypeInfo* type) { SetType(type); }
    void ReadFrom(const Node& node, Reader& reader);

    /// Null for an empty or unknown name.
    const TypeInfo* Type() const;
    void SetType(const TypeInfo* type);

    /// Reports each entry of a list in content that names no `base` that can be made.
    static void Check(const Object& list, const std::vector<StepDescription>& entries, const TypeInfo& base);
    /// Why it names no `base` that can be made; empty if it does.
    std::string Problem(const TypeInfo& base) const;
    /// Throws that problem.
    template <class Step>
    std::shared_ptr<Step> GetStepInstance() const {
        if (const std::string problem = Problem(TypeOf<Step>()); !problem.empty()) {
            throw std::runtime_error(problem);
        }
        return Type()->Create<Step>();
    }

    std::string fullClassName;

private:
    mutable const TypeInfo* cachedType = nullptr;
};
