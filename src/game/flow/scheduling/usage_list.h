#pragma once

#include "framework/core/prelude.h"

class CustomerParameters;
class StationParameters;

/// How many customers want a kind of station.
struct Usage {
    std::string ToString() const;

    int count = 0;
    Ref<StationParameters> stationParameters;
};

/// One entry for each kind of station. Kinds of the same name are the same.
class UsageList : public std::vector<Usage> {
public:
    void AddUsage(const Ref<StationParameters>& stationParameters, int count);
    /// Counts the order's first station.
    void AddUsage(const CustomerParameters& order);
    void AddUsage(const Usage& usage) { AddUsage(usage.stationParameters, usage.count); }
    void AddUsages(const std::vector<const UsageList*>& lists);
    /// The least wanted first.
    void SortUsages();

    int CountOf(const Ref<StationParameters>& stationParameters) const;
    std::string ToString() const;
};
