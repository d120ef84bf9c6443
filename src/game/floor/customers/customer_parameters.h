#pragma once

#include "framework/core/prelude.h"

class Service;
class StationParameters;

/// When a customer comes, in what mood, and what it wants.
class CustomerParameters {
public:
    /// A service, and the kind of station at which it is asked for.
    class Order {
    public:
        static void Describe(Type<Order>& type);

        int GetMaxMoodGain() const;
        std::string ToString() const;

        Ref<StationParameters> station;
        Ref<Service> service;
    };

    static void Describe(Type<CustomerParameters>& type);

    /// Shares the orders, and has no extra hearts.
    std::shared_ptr<CustomerParameters> Clone() const;
    Ref<StationParameters> FirstStation() const;
    int GetOrderCount() const { return static_cast<int>(orderList.size()); }
    bool IsPersistant() const { return static_cast<bool>(PersistantStationParameters()); }
    Ref<StationParameters> PersistantStationParameters() const;
    /// `time` at the current difficulty.
    int GetTime() const;
    std::string ToString() const;

    int time = 0;  ///< Milliseconds of level time.
    int initialMood = 1;
    int maxMood = 5;
    int extraHeartsCount = 0;  ///< Set by perks, on a customer's own copy.
    std::vector<std::shared_ptr<Order>> orderList;
};
