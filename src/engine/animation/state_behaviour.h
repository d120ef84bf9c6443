#pragma once

#include "engine/animation/animator_id.h"
#include "engine/core/ref.h"

namespace engine {

class Animator;

/// How far a controller has come in one of its states.
struct AnimatorStateInfo {
    bool IsName(AnimatorId name) const { return id == name; }

    AnimatorId id;
    /// Lengths of the state played since it was entered, forwards or backwards. It goes on past 1.
    float normalizedTime = 0;
    float length = 0;  ///< Seconds of one pass, at the state's speed.
    float speed = 1;   ///< Negative when it plays backwards.
};

/// Code attached to a state of a controller. Each animator has its own copy, for as long as it has the
/// controller. A state's exit always comes before the next one's entry, also with a cross-fade. Deactivation,
/// destruction and a change of controller call no hook.
class StateBehaviour : public Tracked {
public:
    virtual void OnStateEnter(const Ref<Animator>& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// At the end of each update that leaves the controller in this state.
    virtual void OnStateUpdate(const Ref<Animator>& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(const Ref<Animator>& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
