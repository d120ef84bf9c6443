/*
 * Pairs tips with callback lists that are set up as data, one pair of lists to an entry.
 */
#pragma once

#include "framework/core/components/qxf_component.h"

class TipDefinition;

/// Runs a scene's own callbacks when certain tips open and close.
class TipsUIModifier : public QXFComponent {
public:
    struct TipAction {
        static void Describe(Type<TipAction>& type);

        Ref<TipDefinition> tipDefinition;
        CallbackList<> onShowTip;
        CallbackList<> onCloseTip;
    };

    static void Describe(Type<TipsUIModifier>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // `callbacks` picks the list to invoke in a matching entry, for example
    // `&TipAction::onCloseTip`.
    void Run(const Ref<TipDefinition>& tip, CallbackList<> TipAction::* callbacks);

    std::vector<TipAction> actions;
};
