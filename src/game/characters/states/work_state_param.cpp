/*
 * Compares work orders and sets up the one for an objective: two station orders are the same only
 * if the base, the button and the customer agree.
 */
#include "game/characters/states/work_state_param.h"

#include "game/flow/objectives/base_objective.h"

std::string StationWorkStateParam::ToString() const {
    return WorkStateParam::ToString() + " customer " +
           (customer ? customer.As<Object>()->Name() : "DESTROYED");
}

bool StationWorkStateParam::HaveSameParams(const BaseParam& other) const {
    return WorkStateParam::HaveSameParams(other) &&
           customer.Target() == static_cast<const StationWorkStateParam&>(other).customer.Target();
}

WorkOnObjectiveStateParam::WorkOnObjectiveStateParam(Ref<BaseObjective> objective)
    : WorkStateParam(objective) {
    // Names its own state in place of the base's `WorkState`.
    stateType = &TypeOf<WorkOnObjectiveState>();
    timedAnimation = objective->workAnimation;
}
