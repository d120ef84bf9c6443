#pragma once

#include "game/guidance/hints/game_hint.h"

class BaseObjective;
class CompoundAssembler;
class Customer;
class IngredientButton;
class ItemButton;
class Level;
class ProductButton;
class Restock;
class RestockButton;

/// A mission's objective that nobody has tapped for a while. It keeps the arrow to itself, and never draws
/// it.
class MissionHint : public GameHint {
public:
    int Priority() const override { return 110; }
    void Init(EventHolder& events) override;
    int showHintAtLevelTime() const override { return 0; }
    void Disable() override;
    bool WantToShowHint() const override;
    Ref<GameButton> GetGameButtonHint() const override;
    std::string GetStatusString() const override;

private:
    void OnMissionStarted(Ref<BaseObjective> mission);
    void OnMissionFinished(Ref<BaseObjective> mission);
    void OnObjectiveClicked(Ref<BaseObjective> objective);

    double showTime = 0;  ///< Seconds of game time.
    Ref<BaseObjective> currentMission;
};

/// An item that ran empty and has not been restocked.
class RestockHint : public GameHint {
public:
    struct Hint {
        Ref<ItemButton> emptyItemButton;
        std::shared_ptr<Restock> restocker;
        int startedAtLevelTime = 0;  ///< Level milliseconds.
        Ref<RestockButton> holder;   ///< Whose restock it is.
    };

    int Priority() const override { return 100; }
    void Init(EventHolder& events) override;
    int showHintAtLevelTime() const override;
    bool WantToShowHint() const override { return !futureHints.empty(); }
    Ref<GameButton> GetGameButtonHint() const override;
    std::string GetStatusString() const override { return ""; }

private:
    void OnStartOfShift(Ref<Level> level);
    void OnConsumeItem(Ref<ItemButton> button);
    void OnRestock(std::shared_ptr<Restock> restock);

    std::vector<Ref<RestockButton>> restockButtons;
    std::vector<Hint> futureHints;  ///< The oldest first.
};

/// The selected guest asks for a kind of station, and the best one is free.
class StationAskedHint : public GameHint {
public:
    int Priority() const override { return 90; }
    void Init(EventHolder& events) override;
    int showHintAtLevelTime() const override;
    bool WantToShowHint() const override;
    Ref<GameButton> GetGameButtonHint() const override;
    std::string GetStatusString() const override { return ""; }

private:
    void OnStartOfShift(Ref<Level> level);
    void OnCustomerSelected(Ref<Customer> customer);
    void OnCustomerDeselected(Ref<Customer> customer);

    Ref<Customer> selectedCustomer;
    int customerSelectedAtLevelTime = 0;  ///< Level milliseconds.
};

/// A waiting guest wants a product that the hero does not carry: its shelf, or the next ingredient of its
/// recipe.
class ProductAskedHint : public GameHint {
public:
    int Priority() const override { return 80; }
    void Init(EventHolder& events) override;
    int showHintAtLevelTime() const override;
    bool WantToShowHint() const override { return static_cast<bool>(cachedButton); }
    Ref<GameButton> GetGameButtonHint() const override { return cachedButton; }
    std::string GetStatusString() const override;

private:
    void OnStartOfShift(Ref<Level> level);
    void OnCustomerSelected(Ref<Customer> customer);
    void OnCustomerDeselected(Ref<Customer> customer);
    void OnMoodDecreased(Ref<Customer> customer);
    void OnButtonClicked(Ref<GameButton> button);
    void OnWorkFinished(Ref<GameButton> button);
    void OnCustomerChanged(Ref<Customer> /*customer*/) { Refresh(); }
    void Refresh();
    Ref<GameButton> ComputeTarget();

    std::vector<Ref<Customer>> customersAskingForProduct;
    std::vector<Ref<ProductButton>> productButtons;
    std::vector<Ref<CompoundAssembler>> compoundAssemblers;
    std::vector<Ref<IngredientButton>> ingredientsForAskedProduct;
    Ref<Customer> helpedCustomer;
    int lastTimePlayerWasActive = 0;  ///< Level milliseconds.
    Ref<GameButton> cachedButton;
};

/// A button that the tutorial asks the arrow for, until it asks to close it.
class TutorialHint : public GameHint {
public:
    explicit TutorialHint(int priority = 100) : priority(priority) {}

    int Priority() const override { return priority; }
    void Init(EventHolder& events) override;
    int showHintAtLevelTime() const override { return 0; }
    bool WantToShowHint() const override { return static_cast<bool>(currentButton); }
    Ref<GameButton> GetGameButtonHint() const override { return currentButton; }
    std::string GetStatusString() const override { return ""; }

private:
    void OnHintRequested(Ref<GameButton> button) { currentButton = std::move(button); }
    void OnClose();

    Ref<GameButton> currentButton;
    int priority;
};
