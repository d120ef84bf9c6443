#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "framework/core/prelude.h"

/// Deactivates the animated object when the controller enters the state that carries it.
class DisableBehaviour : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&) override {
        animator->Owner()->SetActive(false);
    }
};
REGISTER_TYPE(DisableBehaviour);
