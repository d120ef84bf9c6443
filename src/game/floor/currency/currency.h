#pragma once

#include "framework/core/events/event_payloads.h"

/// The selected profile's coins and diamonds, kept as what was ever earned and what was ever spent.
class Currency {
public:
    using eCurrency = ::eCurrency;

    static void Describe(Type<Currency>& type);

    static std::string GetPlayerDataKey(eCurrency currency);
    static int GetTotalEarned(eCurrency currency);
    static int GetTotalSpent(eCurrency currency);
    static int GetAvailableAmount(eCurrency currency);
    /// A negative `value` takes away, down to nothing left.
    static void Earn(eCurrency currency, int value);
    /// The caller checks the balance.
    static void Spend(eCurrency currency, int value);

    // Debug commands.
    static void CheatAdd10Diamonds();
    static void GiveMoney();
    /// Adds to what is there, despite its name; a negative amount takes away, down to nothing left.
    static void SetMoneyTo(int money);
};
