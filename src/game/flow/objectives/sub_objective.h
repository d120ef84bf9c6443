#pragma once

#include "framework/core/prelude.h"

class BaseObjective;

/// One mission of a chain. Levels and `CompositeObjective` both list them.
struct SubObjective {
    static void Describe(Type<SubObjective>& type);

    Ref<BaseObjective> objective;
    bool isMilestone = false;
    std::string descprition;  ///< A text key.
};
