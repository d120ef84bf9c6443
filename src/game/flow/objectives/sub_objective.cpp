/*
 * Binds the members of a chain's mission to field names, so that missions can be described as
 * data.
 */
#include "game/flow/objectives/sub_objective.h"

#include "engine/data/describe.h"

void SubObjective::Describe(Type<SubObjective>& type) {
    type.Field("objective", &SubObjective::objective);
    type.Field("isMilestone", &SubObjective::isMilestone);
    type.Field("descprition", &SubObjective::descprition);
}
REGISTER_TYPE(SubObjective);
