/*
 * Decides by three tests in order, the cast to CustomerLevel first, so other levels stop there.
 */
#include "game/frontend/results/goal_diamond.h"

#include "game/flow/levels/customer_level.h"
#include "game/flow/objectives/base_objective.h"

bool GoalWinsADiamond(const Ref<Level>& level) {
    return level.As<CustomerLevel>() && !level->IsChallenge() &&
           level->levelNumber != BaseObjective::kLevelWithoutRewards;
}
