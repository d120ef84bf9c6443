#pragma once

#include "game/floor/services/product.h"

class Customer;
class GameButton;
class ItemButton;
class ResultGame;

/// What finished work yields. Executing one only raises its event. A `std::shared_ptr` must own it.
class ServiceResult : public Tracked {
public:
    virtual void Execute() = 0;
    virtual int GetMaxMoodGain() const = 0;
    virtual bool CanExecute() { return true; }
};

/// A product for the tray.
class LootObject : public ServiceResult {
public:
    enum class eLootOrigin { compound, productButton };

    static void Describe(Type<LootObject>& type);

    LootObject() = default;
    explicit LootObject(Ref<Product> product) : product(std::move(product)) {}

    void Execute() override;
    int GetMaxMoodGain() const override;
    /// Whether the tray has room, or will have. Raises `inventoryFull` when the answer is no.
    bool CanExecute() override;
    std::string ToString() const;

    Ref<Product> product;
    Ref<ItemButton> parentButton;  ///< Set before each execution, like `origin`.
    eLootOrigin origin = eLootOrigin::compound;
};

/// Units for stocked buttons.
class Restock : public ServiceResult {
public:
    static void Describe(Type<Restock>& type);

    void Execute() override;
    int GetMaxMoodGain() const override { return 0; }
    bool ContainsItem(const Ref<ItemButton>& button) const;
    /// Units that are still flying count as there.
    bool AnyItemNeedsRestocking() const;
    std::string ToString() const;

    std::vector<Ref<ItemButton>> itemButtons;
    Ref<GameButton> parentButton;  ///< Where the units fly from.
    int quantity = 0;              ///< For each button, at each execution.
    bool loop = false;             ///< The hero goes on until all are full.
    bool canBeStopped = true;      ///< But not once another order waits.
};

/// Names the game of a service. It is started through `StartGameWithClient`.
class StartGame : public ServiceResult {
public:
    static void Describe(Type<StartGame>& type);

    /// Only logs an error.
    void Execute() override;
    int GetMaxMoodGain() const override;
    bool IsMiniGame() const;
    bool IsSimpleGame() const;
    std::string ToString() const;

    Ref<ResultGame> gameTemplate;
};

/// A game, and the customer for whom it is played.
struct StartGameWithClient {
    void Execute() const;

    std::shared_ptr<StartGame> gameToStart;
    Ref<Customer> customer;
};
