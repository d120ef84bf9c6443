/*
 * Fades the chosen page in and the other pages out, and raises pauseMenuAlpha with 0 or 1. That
 * event has two sources here, a change of tab and the entry into an animator state, so a listener
 * hears both.
 */
#include "game/frontend/pause/tab_manager.h"

#include "engine/data/describe.h"
#include "engine/tween/look_tweens.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"

namespace {

constexpr float kFadeSeconds = 0.5f;

void FadeTab(const Ref<CanvasGroup>& tab, bool shown) {
    // On a quick change of tabs the previous fade may still be running, and would pull the alpha
    // the other way.
    KillTweens(tab);
    TweenAlpha(tab, shown ? 1 : 0, kFadeSeconds).Unscaled();
    tab->interactable = shown;
    tab->catchesPointer = shown;
}

}  // namespace

void TabManager::Describe(Type<TabManager>& type) {
    type.Field("howToPlayTab", &TabManager::howToPlayTab);
    type.Field("settingsTab", &TabManager::settingsTab);
    type.Field("missionsTab", &TabManager::missionsTab);
}
REGISTER_TYPE(TabManager);

void TabManager::ChangeTab(const Ref<CanvasGroup>& tab) {
    FadeTab(tab, true);
    for (const Ref<CanvasGroup>& other : {howToPlayTab, settingsTab, missionsTab}) {
        if (other && other != tab) {
            FadeTab(other, false);
        }
    }
    GameEventSystem::Events().pauseMenuAlpha.Invoke(tab == missionsTab ? 1 : 0);
}

REGISTER_TYPE(ChangingSizeState);

void ChangingSizeState::OnStateEnter(const Ref<Animator>&, const AnimatorStateInfo& state) {
    const float time = Clamp01(state.normalizedTime);
    // Entered forwards at time 0, this is 1 and the event carries 0. Entered backwards at time 0,
    // it is 0 and the event carries 1.
    const float value = state.speed > 0 ? 1 - time : time;
    GameEventSystem::Events().pauseMenuAlpha.Invoke(value > 0 ? 0 : 1);
    LogInfo(Format("{}", value));
}
