#include "game/floor/currency/currency.h"

#include "engine/device/preferences.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/player_data.h"
#include "framework/services/debug/cheat_function.h"

namespace {

std::string EarnedKey(eCurrency currency) {
    return Currency::GetPlayerDataKey(currency) + "_earned";
}

std::string SpentKey(eCurrency currency) {
    return Currency::GetPlayerDataKey(currency) + "_spent";
}

/// What was ever earned or spent. Never below 0, so that a saved total below 0 is a damaged one.
int Total(const std::string& key) {
    const int total = PlayerData::LoadInt(key);
    if (total < 0) {
        Preferences::DiscardDamaged(PlayerData::GetKeyForCurrentProfile(key, false));
        return 0;
    }
    return total;
}

/// The debug commands may add a lot.
void AddToTotal(const std::string& key, int value) {
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    PlayerData::SaveInt(key, static_cast<int>(std::clamp(int64_t{Total(key)} + value, int64_t{0}, kMost)));
}

}  // namespace

void Currency::Describe(Type<Currency>& type) {
    AddCheat(type, CheatCategory::Data, "CheatAdd10Diamonds", &CheatAdd10Diamonds).KeepMenuOpen();
    AddCheat(type, CheatCategory::Data, "GiveMoney", &GiveMoney).KeepMenuOpen();
    AddCheat(type, CheatCategory::Data, "SetMoneyTo", &SetMoneyTo, {"money"});
}
REGISTER_TYPE(Currency);

std::string Currency::GetPlayerDataKey(eCurrency currency) {
    switch (currency) {
        case eCurrency::diamond:
            return "PlayerDiamonds";
        case eCurrency::coin:
            return "PlayerMoney";
    }
    return "";
}

int Currency::GetTotalEarned(eCurrency currency) {
    return Total(EarnedKey(currency));
}

int Currency::GetTotalSpent(eCurrency currency) {
    return Total(SpentKey(currency));
}

int Currency::GetAvailableAmount(eCurrency currency) {
    const int earned = GetTotalEarned(currency);
    const int spent = GetTotalSpent(currency);
    // Nothing is spent that is not there, and nothing earned is taken back below what was spent.
    if (spent > earned) {
        Preferences::DiscardDamaged(PlayerData::GetKeyForCurrentProfile(SpentKey(currency), false));
        return earned;
    }
    return earned - spent;
}

void Currency::Earn(eCurrency currency, int value) {
    // A debug command takes away with a negative amount, but never more than there is.
    AddToTotal(EarnedKey(currency), std::max(value, -GetAvailableAmount(currency)));
    GameEventSystem::Events().OnCurrencyChange.Invoke(currency);
}

void Currency::Spend(eCurrency currency, int value) {
    AddToTotal(SpentKey(currency), value);
    GameEventSystem::Events().OnCurrencySpent.Invoke(currency);
    GameEventSystem::Events().OnCurrencyChange.Invoke(currency);
}

void Currency::CheatAdd10Diamonds() {
    Earn(eCurrency::diamond, 10);
}

void Currency::GiveMoney() {
    Earn(eCurrency::coin, 1000);
}

void Currency::SetMoneyTo(int money) {
    Earn(eCurrency::coin, money);
}
