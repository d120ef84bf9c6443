#pragma once

#include "framework/core/events/event_payloads.h"
#include "game/flow/objectives/data_objective.h"

class StationParameters;

// An empty list means "any", except for the minigames.

/// Counts the services of a chain, after its first.
class ComboServiceTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Type<ComboServiceTracker>& type);

private:
    void InitInternal() override;
    void OnProductServed(const IntAndCustomer& served);

    std::vector<Ref<StationParameters>> stations;
};

/// Counts the customers who check out in a golden mood.
class GoldHeartsTracker : public CountingDataObjectiveTracker {
private:
    void InitInternal() override;
    void OnCustomerCheckout(const Ref<Customer>& customer);
};

/// Counts the hero's services within a sliding window of time.
class LotOfServicesTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Type<LotOfServicesTracker>& type);

    void ShutDown() override;

private:
    void InitInternal() override;
    void OnCustomerFinishedWork(const Ref<Customer>& customer);
    Routine ExpireServices();

    std::vector<Ref<Service>> servicesToPerform;
    int duration = 15000;         ///< Milliseconds of level time.
    std::vector<int> deathTimes;  ///< When each counted service stops counting.
    RoutineHandle expiring;
};

/// Counts the hearts won in the listed minigames.
class MinigameHeartsTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Type<MinigameHeartsTracker>& type);

private:
    void InitInternal() override;
    void OnMiniGameFinished(const Ref<MiniGame>& minigame);

    std::vector<Ref<MiniGame>> minigames;
};

/// Counts the products that reach the tray.
class PrepareAProductTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Type<PrepareAProductTracker>& type);

private:
    void InitInternal() override;
    void OnProductAdded(const std::shared_ptr<InventorySlot>& slot);

    std::vector<Ref<Product>> products;
};

/// Counts quick services.
class QuickServiceTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Type<QuickServiceTracker>& type);

private:
    void InitInternal() override;
    void OnQuickService(const Ref<Customer>& customer);

    std::vector<Ref<Service>> services;
    std::vector<Ref<StationParameters>> stations;
};

/// Counts the products that are served soon after they were taken.
class QuickUseTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Type<QuickUseTracker>& type);

private:
    struct Use {
        Ref<Product> product;
        int useBefore;
    };

    void InitInternal() override;
    void OnProductAdded(const std::shared_ptr<InventorySlot>& slot);
    void OnProductServed(const IntAndCustomer& served);
    void RemoveExpiredUses();

    std::vector<Ref<Product>> productList;
    int delay = 5000;  ///< Milliseconds of level time.
    std::vector<Use> uses;
};

/// Succeeds when the score reaches star number `maxCount`. It reports no progress.
class ReachXStarsTracker : public CountingDataObjectiveTracker {
private:
    void InitInternal() override;
    void OnScoreChanged(int newScore);
};

/// Counts the units that are restocked.
class RefillTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Type<RefillTracker>& type);

private:
    void InitInternal() override;
    void OnRestock(const std::shared_ptr<Restock>& restock);

    std::vector<std::string> buttonNames;  ///< With names, only the units that fit count.
};
