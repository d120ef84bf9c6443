#pragma once

#include "framework/core/events/event_payloads.h"
#include "game/guidance/tips/tip_definition.h"

class Customer;
class Product;
class TrayItemUI;

/// The first guest who asks to pay: the checkout has only so many spots.
class CheckoutFull : public TipDefinition {
public:
    static void Describe(Type<CheckoutFull>& type);

protected:
    void InternalInit(EventHolder& events) override;
    std::string GetMessage() const override;

private:
    void OnCustomerAskCheckout(Ref<Customer> customer) { OpenOnCustomerStationBalloon(customer); }
};

/// A checkout series of one guest: the next time, let several line up.
class MultipleCheckout : public TipDefinition {
public:
    static void Describe(Type<MultipleCheckout>& type);

protected:
    void InternalInit(EventHolder& events) override;

private:
    void OnEndCheckoutSerie(int count);
};

/// A product has landed in the tray that nobody asked for: a tap on it throws it away. One fetched for a
/// guest who has left while it flew was no mistake, and a tip whose product has gone, or is wanted again, by
/// the time its turn comes does not open.
class RemoveItemFromTray : public TipDefinition {
public:
    static void Describe(Type<RemoveItemFromTray>& type);

protected:
    void InternalInit(EventHolder& events) override;
    Ref<Tip> DoOpen(const TipCorners& corners) override;

private:
    void OnLootToInventory(const LootAndInventorySlot& looted);
    void OnProductArrived(Ref<TrayItemUI> trayItem);

    /// Slots filled while somebody was asking for their product.
    std::vector<std::weak_ptr<InventorySlot>> fetchedOnRequest;
    Ref<TrayItemUI> unwanted;
    Ref<Product> unwantedProduct;
};

/// The tray could not take one more.
class TrayIsFull : public TipDefinition {
public:
    static void Describe(Type<TrayIsFull>& type);

protected:
    void InternalInit(EventHolder& events) override;

private:
    void OnInventoryFull(Ref<Product> product);
};

/// A guest found every seat of the waiting room taken.
class WaitingRoomFull : public TipDefinition {
public:
    static void Describe(Type<WaitingRoomFull>& type);

protected:
    void InternalInit(EventHolder& events) override;
    std::string GetMessage() const override;

private:
    void OnWaitingRoomFull(Ref<Customer> customer);
};

/// Two guests each sit where the other wants to be: the tap that closes it swaps them.
class Switch : public TipDefinition {
public:
    static void Describe(Type<Switch>& type);

protected:
    void InternalInit(EventHolder& events) override;
    Ref<Tip> DoOpen(const TipCorners& corners) override;

private:
    void OnCustomerSelected(Ref<Customer> customer);
    void ClickOtherBalloon();

    Ref<Customer> otherCustomer;
};
