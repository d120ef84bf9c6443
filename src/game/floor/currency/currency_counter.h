#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_payloads.h"

namespace engine {
class Label;
}

/// Shows how much of a currency is available, in the label on its own object.
class CurrencyCounter : public QXFComponent {
public:
    static void Describe(Type<CurrencyCounter>& description);

    void SetValue(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrencyChanged(eCurrency currency);

    eCurrency type = eCurrency::diamond;
    Ref<Label> text;
};
