/*
 * Tallies how many customers want each kind of station, in a plain vector that is searched from
 * the front. Adding either raises the count of a matching entry or appends a new one, and that
 * alone keeps the kinds unique: an entry pushed into the vector directly could repeat a kind, and
 * lookups would find only the first.
 */
#include "game/flow/scheduling/usage_list.h"

#include "game/floor/customers/customer_parameters.h"
#include "game/floor/stations/station_parameters.h"

namespace {

// The predicate refers to the caller's `kind`, so it must not outlive it.
auto IsOfKind(const Ref<StationParameters>& kind) {
    return [&kind](const Usage& usage) { return StationParameters::AreEqual(usage.stationParameters, kind); };
}

}  // namespace

std::string Usage::ToString() const {
    return Format("[{} : {}]", count, stationParameters ? stationParameters->Name() : "");
}

void UsageList::AddUsage(const Ref<StationParameters>& stationParameters, int count) {
    const auto known = std::find_if(begin(), end(), IsOfKind(stationParameters));
    if (known == end()) {
        push_back({count, stationParameters});
    } else {
        known->count += count;
    }
}

void UsageList::AddUsage(const CustomerParameters& order) {
    AddUsage(order.FirstStation(), 1);
}

void UsageList::AddUsages(const std::vector<const UsageList*>& lists) {
    for (const UsageList* list : lists) {
        for (const Usage& usage : *list) {
            AddUsage(usage);
        }
    }
}

void UsageList::SortUsages() {
    // The sort is stable: kinds with equal counts keep their order in the list.
    std::ranges::stable_sort(*this, {}, &Usage::count);
}

int UsageList::CountOf(const Ref<StationParameters>& stationParameters) const {
    const auto known = std::find_if(begin(), end(), IsOfKind(stationParameters));
    return known == end() ? 0 : known->count;
}

std::string UsageList::ToString() const {
    std::string text = Format(" {} :", size());
    for (const Usage& usage : *this) {
        text += "  " + usage.ToString();
    }
    return text;
}
