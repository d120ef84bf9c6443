/*
 * While enabled, listens to the game-wide events for tips being shown and closed, and passes them
 * on to the callbacks configured for that tip. Both listeners share Run, which is told through a
 * member pointer which of an entry's two lists to invoke.
 */
#include "game/guidance/tips/tips_ui_modifier.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"

void TipsUIModifier::TipAction::Describe(Type<TipAction>& type) {
    type.Field("tipDefinition", &TipAction::tipDefinition);
    type.Field("onShowTip", &TipAction::onShowTip);
    type.Field("onCloseTip", &TipAction::onCloseTip);
}
REGISTER_TYPE(TipsUIModifier::TipAction);

void TipsUIModifier::Describe(Type<TipsUIModifier>& type) {
    type.Field("actions", &TipsUIModifier::actions);
}
REGISTER_TYPE(TipsUIModifier);

void TipsUIModifier::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->onShowTip.AddListener(
        {this, [this](const Ref<TipDefinition>& tip) { Run(tip, &TipAction::onShowTip); }});
    events->onCloseTip.AddListener(
        {this, [this](const Ref<TipDefinition>& tip) { Run(tip, &TipAction::onCloseTip); }});
}

void TipsUIModifier::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TipsUIModifier::Run(const Ref<TipDefinition>& tip, CallbackList<> TipAction::* callbacks) {
    for (TipAction& action : actions) {
        // The loop goes on after a match, so several entries may name the same tip and run in list
        // order.
        if (action.tipDefinition == tip) {
            (action.*callbacks).Invoke();
        }
    }
}
