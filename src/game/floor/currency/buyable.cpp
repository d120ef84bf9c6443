/*
 * Compares a price with the profile's balance, and on purchase saves a flag under the asset's name
 * and spends the price.
 */
#include "game/floor/currency/buyable.h"

#include "engine/data/describe.h"
#include "engine/device/preferences.h"
#include "framework/core/saves/player_data.h"
#include "game/floor/currency/currency.h"

void Buyable::Describe(Type<Buyable>& type) {
    type.Field("currency", &Buyable::currency);
    type.Field("price", &Buyable::price);
}
REGISTER_TYPE(Buyable);

bool Buyable::CanBuy() const {
    return Currency::GetAvailableAmount(currency) >= price;
}

void Buyable::Buy() {
    if (!CanBuy()) {
        LogWarning("You are trying to buy a buyable you can't buy");
        return;
    }
    // Lives until the function returns, so it spans both the saved flag and the spending.
    const Preferences::Transaction together;
    PlayerData::SaveInt(PurchaseKey(), 1);
    Currency::Spend(currency, price);
}

bool Buyable::HasBeenBought() const {
    return PlayerData::LoadInt(PurchaseKey()) == 1;
}
