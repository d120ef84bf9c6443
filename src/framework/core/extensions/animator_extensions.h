#pragma once

#include "engine/animation/animator.h"
#include "framework/core/prelude.h"

/// For controllers that may lack a parameter. A name converts to its hash.
namespace AnimatorExtensions {

inline bool HasProperty(const Ref<Animator>& animator, AnimatorId nameHash) {
    return animator->HasParameter(nameHash);
}

inline void QuietSetTrigger(const Ref<Animator>& animator, AnimatorId nameHash) {
    if (HasProperty(animator, nameHash)) {
        animator->SetTrigger(nameHash);
    }
}

inline void QuietResetTrigger(const Ref<Animator>& animator, AnimatorId nameHash) {
    if (HasProperty(animator, nameHash)) {
        animator->ResetTrigger(nameHash);
    }
}

}  // namespace AnimatorExtensions
