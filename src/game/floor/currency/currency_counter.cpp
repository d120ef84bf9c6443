/*
 * Keeps a label equal to the available amount of one currency, reading it on enabling and again on
 * each event for that currency.
 */
#include "game/floor/currency/currency_counter.h"

#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/currency/currency.h"

void CurrencyCounter::Describe(Type<CurrencyCounter>& description) {
    description.Field("type", &CurrencyCounter::type);
}
REGISTER_TYPE(CurrencyCounter);

void CurrencyCounter::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    // Currency::Spend raises both events after saving the total, so either one finds the new
    // balance; Currency::Earn raises only OnCurrencyChange.
    events->OnCurrencySpent.AddListener({this, &CurrencyCounter::OnCurrencyChanged});
    events->OnCurrencyChange.AddListener({this, &CurrencyCounter::OnCurrencyChanged});
    text = Find<Label>();
    SetValue(Currency::GetAvailableAmount(type));
}

void CurrencyCounter::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CurrencyCounter::OnCurrencyChanged(eCurrency currency) {
    if (currency == type) {
        SetValue(Currency::GetAvailableAmount(type));
    }
}

void CurrencyCounter::SetValue(int value) {
    if (text) {
        text->SetText(std::to_string(value));
    }
}
