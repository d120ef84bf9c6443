#pragma once

#include <optional>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

/// What a controller's file says. States and parameters are referred to by index.
struct StateGraph {
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        bool HoldsFor(float value) const;

        int parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<double> exitTime;  ///< In lengths of the state.
        float fade = 0;                  ///< Seconds.
    };

    struct Motion {
        Ref<AnimationClip> clip;
        float threshold = 0;
    };

    struct State {
        AnimatorId id;
        /// None, one, or those of a blend by rising threshold.
        std::vector<Motion> motions;
        std::optional<int> blendParameter;
        float speed = 1;
        std::optional<int> speedParameter;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;  ///< The first that may be taken is.
    };

    std::optional<int> FindParameter(AnimatorId id) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<State> states;  ///< The default one first.
};

/// Logs each mistake, and leaves out only what it spoils.
StateGraph ReadStateGraph(const Node& node, Reader& reader);

}  // namespace engine
