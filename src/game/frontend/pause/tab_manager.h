#pragma once

#include "engine/animation/state_behaviour.h"
#include "framework/core/prelude.h"

namespace engine {
class CanvasGroup;
}

/// Cross-fades the pause menu's tabs, on unscaled time.
class TabManager : public Component {
public:
    static void Describe(Type<TabManager>& type);

    void ChangeTab(const Ref<CanvasGroup>& tab);

    Ref<CanvasGroup> howToPlayTab;
    Ref<CanvasGroup> settingsTab;
    Ref<CanvasGroup> missionsTab;
};

/// On the states in which the pause menu grows (forwards) and shrinks (backwards): hides the objective's
/// gauge for the one, and shows it again for the other.
class ChangingSizeState : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;
};
