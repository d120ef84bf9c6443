#pragma once

#include "framework/core/events/event_classes.h"

/// Something that a profile buys with coins or diamonds, remembered under the asset's name.
class Buyable : public Asset {
public:
    using CurrencyEvent = ::CurrencyEvent;

    static void Describe(Type<Buyable>& type);

    bool CanBuy() const;
    /// Charges again if it is already bought.
    void Buy();
    virtual bool HasBeenBought() const;

private:
    std::string PurchaseKey() const { return Name() + "_purchased"; }

    eCurrency currency = eCurrency::diamond;
    int price = 0;
};
