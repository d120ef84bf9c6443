/*
 * Chooses which customer comes when the player calls for one early, in four interchangeable ways
 * behind ICustomerCaller. NextCustomerCaller only announces how much time is skipped; the other
 * three pick a non-persistent order from the level's list and ask for a customer through the
 * createCustomer event. Those three filter the orders by what is on the floor or coming next, then
 * let CreateOneOf draw at random from what is left. The station-aware callers count demand per
 * kind of station in UsageLists. Each choice gathers its reasoning in a CallLog.
 */
#include "game/flow/scheduling/customer_caller.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/collections_extensions.h"
#include "framework/core/extensions/string_extensions.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_parameters.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/stations/checkout_station.h"
#include "game/floor/stations/station_parameters.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/scheduling/usage_list.h"
#include "game/flow/scheduling/wait_for_next_client.h"

class PersistentCustomerSpawnStation;

REGISTER_TYPE(NextCustomerCaller);
REGISTER_TYPE(NextCustomerCreator);
REGISTER_TYPE(CallAdditionalClient);
REGISTER_TYPE(SurchargeCustomerCreator);

namespace {

using Order = std::shared_ptr<CustomerParameters>;
using Orders = std::vector<Order>;

/// Gathers the reasoning of one call, and writes it as one entry of the log.
class CallLog {
public:
    // Writing in the destructor means that each way out of a caller, early returns included, still
    // leaves its entry in the log.
    ~CallLog() { LogInfo(text); }

    void Line(const std::string& line) { text += line + "\n"; }
    void Section(std::string_view heading, const std::string& body) {
        Line(StringExtensions::InYellow(heading) + body);
    }

private:
    std::string text;
};

// The kind may be null, and then the log gets an empty name.
std::string KindName(const Ref<StationParameters>& kind) {
    return kind ? kind->Name() : "";
}

// An order reads as kind, time and a letter, for example [Name 3000 N], where P marks a persistent
// order and N any other.
std::string TextOf(const Orders& orders) {
    std::string text;
    for (const Order& order : orders) {
        text += Format("  [{} {} {}]", KindName(order->FirstStation()), order->GetTime(),
                       order->IsPersistant() ? "P" : "N");
    }
    return text;
}

// Works on a copy, so callers may reorder or shorten the result without touching the spawner's own
// list. Null entries are dropped, which lets callers dereference each customer unchecked. Without
// a spawner the result is empty.
std::vector<Ref<Customer>> ActiveCustomers() {
    std::vector<Ref<Customer>> customers;
    if (const Ref<CustomerSpawner> spawner = CustomerSpawner::Instance()) {
        customers = spawner->activeCustomers;
    }
    std::erase_if(customers, std::logical_not());
    return customers;
}

// Takes the orders by value, so the caller's list stays whole unless it is moved in. The test says
// what to keep, hence the negation for erase_if; the remaining orders keep their sequence.
template <class Test>
Orders Where(Orders orders, Test keep) {
    std::erase_if(orders, std::not_fn(keep));
    return orders;
}

Orders NonPersistent(Orders orders) {
    return Where(std::move(orders), [](const Order& order) { return !order->IsPersistant(); });
}

/// The orders from index `first` up to, but without, `last`, as far as there are any.
Orders Slice(const Orders& orders, int first, int last = std::numeric_limits<int>::max()) {
    // Clamps an index to the end of the list. With five orders, Slice(orders, 4, 6) gives only the
    // one at index 4, and a first index of 7 gives an empty list. Only the upper side is clamped,
    // so indices must not be negative, and last must not be below first.
    const auto at = [&](int index) {
        return orders.begin() + std::min<ptrdiff_t>(index, std::ssize(orders));
    };
    return {at(first), at(last)};
}

/// False if there is nothing to pick from.
bool CreateOneOf(const Orders& eligibleOrders, CallLog& log) {
    log.Section("Eligible list ", TextOf(eligibleOrders));
    if (eligibleOrders.empty()) {
        return false;
    }
    // The pick is not removed from the level's list, so a later call can draw the same order
    // again.
    const Order order = CollectionsExtensions::GetElementAtRandomIndex(eligibleOrders);
    log.Line("Selected " + order->ToString());
    GameEventSystem::Events().createCustomer.Invoke(order);
    return true;
}

bool OffersServices(const Ref<Station>& station) {
    return station->parameters && !station->parameters->services.empty();
}

/// From the last registered to the first.
std::vector<Ref<Station>> AllStations() {
    std::vector<Ref<Station>> stations;
    // With no station registered the index starts at -1 and the loop does not run.
    for (int index = Station::GetStationsCount() - 1; index >= 0; --index) {
        stations.push_back(Station::GetStation(index));
    }
    return stations;
}

// Counts how many stations of each kind are registered, whether or not they offer services.
// StationUsage divides by these counts.
UsageList ExistingStations() {
    UsageList existing;
    for (const Ref<Station>& station : AllStations()) {
        existing.AddUsage(station->parameters, 1);
    }
    return existing;
}

/// The first stations of the customers on the floor, by where those are now.
struct FloorUsage {
    // Takes a snapshot of the floor at construction. Reversing the customers puts the latest
    // first; the list is a copy, so the spawner's order is unaffected.
    FloorUsage() {
        std::vector<Ref<Customer>> customers = ActiveCustomers();
        std::ranges::reverse(customers);
        for (const Ref<Customer>& customer : customers) {
            if (UsageList* list = ListFor(customer->currentStation)) {
                list->AddUsage(*customer->Parameters());
            }
        }
    }

    // The order of the tests matters: a checkout or waiting station is sorted out before its
    // services are looked at, so it never lands among the other clients. A customer with no
    // station, or at one without services, is not counted at all.
    UsageList* ListFor(const Ref<Station>& station) {
        if (!station) {
            return nullptr;
        }
        if (station.As<CheckoutStation>() || station->GetType().IsA<PersistentCustomerSpawnStation>()) {
            return &excluded;
        }
        if (station.As<WaitingStation>()) {
            return &usedByWaitingClients;
        }
        return OffersServices(station) ? &usedByOtherClients : nullptr;
    }

    UsageList excluded;
    UsageList usedByWaitingClients;
    UsageList usedByOtherClients;
};

UsageList UsedByNextClients(const Orders& upcoming, CallLog& log) {
    log.Line(StringExtensions::InOrange("Building future clients list"));
    UsageList used;
    for (const Order& order : upcoming) {
        log.Line(Format("order {} {} {}", order->GetTime(), KindName(order->FirstStation()),
                        order->IsPersistant() ? "Persistent, bailing out" : "Added"));
        // A persistent order ends the look ahead, it is not merely skipped. If the first upcoming
        // order is persistent, the list stays empty and keeps no station from being chosen.
        if (order->IsPersistant()) {
            break;
        }
        used.AddUsage(*order);
        // The limit is on the entries in the list, not on the orders read.
        if (std::ssize(used) >= CallAdditionalClient::FutureClientsRange) {
            break;
        }
    }
    return used;
}

/// What the latest customers want now, and the next orders will want first.
UsageList StationsToAvoid(const Orders& nextOrders) {
    UsageList avoidStations;
    const std::vector<Ref<Customer>> customers = ActiveCustomers();
    // A span cannot give more elements than it has, so the count is capped: with one customer on
    // the floor it is 1, not 2.
    const size_t latest = std::min<size_t>(customers.size(), SurchargeCustomerCreator::PreviousClientsRange);
    for (const Ref<Customer>& customer : std::span(customers).last(latest)) {
        // A customer without a current request adds nothing to avoid.
        if (const auto request = customer->currentOrder()) {
            avoidStations.AddUsage(request->station, 1);
        }
    }
    for (const Order& order : nextOrders) {
        avoidStations.AddUsage(*order);
    }
    return avoidStations;
}

/// An entry for each station that offers a service, with its share of its kind's demand, the least first.
UsageList StationUsage(const UsageList& avoidStations, CallLog& log) {
    UsageList stationUsage;
    for (const Ref<Station>& station : AllStations()) {
        if (OffersServices(station)) {
            // One entry per station, not per kind, so two stations of the same kind give two
            // entries with equal counts.
            stationUsage.push_back({avoidStations.CountOf(station->parameters), station->parameters});
        }
    }
    stationUsage.SortUsages();
    log.Section("Usages Raw: ", stationUsage.ToString());
    const UsageList existing = ExistingStations();
    for (Usage& usage : stationUsage) {
        // Spreads the demand for a kind over its stations. Three requests over three stations come
        // to 1 each, while two requests for a lone station stay at 2, so the kind with more
        // requests is the less busy one. That can change the ranking, hence the second sort.
        usage.count /= existing.CountOf(usage.stationParameters);
    }
    stationUsage.SortUsages();
    log.Section("Usages : ", stationUsage.ToString());
    return stationUsage;
}

}  // namespace

void NextCustomerCaller::CallCustomer(WaitForNextClient& nextClient) {
    // With a customer due at 12000 and level time at 9000 the gap is 3000, which LevelScheduler
    // adds to its total gained time. A gap of zero or less means the customer is already due, and
    // nothing is announced.
    const int gap = nextClient.waitForTime - nextClient.LevelTime();
    if (gap > 0) {
        GameEventSystem::Events().nextClientTimeAdvanced.Invoke(gap);
    }
}

void NextCustomerCreator::CallCustomer(WaitForNextClient& nextClient) {
    const Orders& orders = nextClient.level->CustomerOrderList();
    // Starts one past the current index and skips persistent orders, so its front may lie further
    // on. At index 2, with order 3 persistent and order 4 not, order 4 is the one kept out of the
    // draw.
    const Orders later = NonPersistent(Slice(orders, nextClient.currentCustomerIndex() + 1));
    const std::vector<Ref<Customer>> customers = ActiveCustomers();
    const Orders availableOrders = Where(NonPersistent(orders), [&](const Order& order) {
        // A customer's copy of its parameters shares the requests.
        const auto cameWithIt = [&](const Ref<Customer>& customer) {
            return customer->Parameters()->orderList == order->orderList;
        };
        return (later.empty() || order != later.front()) && std::ranges::none_of(customers, cameWithIt);
    });
    CallLog log;
    if (!CreateOneOf(availableOrders, log)) {
        // Every one of them is in use, then.
        CreateOneOf(NonPersistent(orders), log);
        LogError("No non persistent order available !");
    }
}

void CallAdditionalClient::CallCustomer(WaitForNextClient& nextClient) {
    const Orders& orders = nextClient.level->CustomerOrderList();
    CallLog log;
    log.Section("CallAdditionalClient ", std::to_string(LevelScheduler::LevelTime()));
    log.Section("Current order list : ", TextOf(orders));
    log.Section("Existing :", ExistingStations().ToString());
    // Must outlive the attempts below, which hold pointers to its lists.
    const FloorUsage floor;
    const UsageList* waiting = &floor.usedByWaitingClients;
    log.Section("Waiting : ", waiting->ToString());
    log.Section("Others : ", floor.usedByOtherClients.ToString());
    log.Section("Excluded : ", floor.excluded.ToString());
    const UsageList future = UsedByNextClients(Slice(orders, nextClient.currentCustomerIndex()), log);
    log.Section("Future : ", future.ToString());

    // Goes from the strictest list to none. Say waiting clients use A, the next order B and others
    // C, and the level has orders only for A and B: the first two attempts fail, and the third,
    // which avoids only A, finds B. The last avoids nothing, so it fails only if the level has no
    // non-persistent order.
    const std::vector<const UsageList*> tryList[] = {
        {waiting, &future, &floor.usedByOtherClients}, {waiting, &future}, {waiting}, {&future}, {}};
    for (const std::vector<const UsageList*>& lists : tryList) {
        UsageList avoidList;
        avoidList.AddUsages(lists);
        avoidList.SortUsages();
        log.Section("Try with list :", avoidList.ToString());
        const auto isFree = [&](const Order& order) { return avoidList.CountOf(order->FirstStation()) == 0; };
        if (CreateOneOf(Where(NonPersistent(orders), isFree), log)) {
            log.Line("Success");
            return;
        }
        log.Line("Failure");
    }
    log.Line("No orders to select");
}

void SurchargeCustomerCreator::CallCustomer(WaitForNextClient& nextClient) {
    const Orders& orders = nextClient.level->CustomerOrderList();
    const int awaited = nextClient.currentCustomerIndex();
    CallLog log;
    log.Line(Format("Call customer client index {}", awaited));
    // With index 3 awaited and a range of 2, this covers orders 3 and 4, persistent ones included.
    const UsageList avoidStations = StationsToAvoid(Slice(orders, awaited, awaited + FutureClientsRange));
    log.Section("Avoid : ", avoidStations.ToString());

    // The orders on either side of that window: with index 3 awaited, 0 to 2 and then 5 onward.
    // The coming orders are left out so that the extra customer does not duplicate them.
    Orders candidates = NonPersistent(Slice(orders, 0, awaited));
    std::ranges::copy(NonPersistent(Slice(orders, awaited + FutureClientsRange)),
                      std::back_inserter(candidates));
    // Tries the least used kind first and stops at the first for which a candidate exists. A kind
    // with several stations comes up several times, which is harmless, as a repeat fails just as
    // the first try did.
    for (const Usage& usage : StationUsage(avoidStations, log)) {
        log.Section("Eligible list for ", usage.stationParameters->Name());
        const auto beginsThere = [&](const Order& order) {
            return StationParameters::AreEqual(order->FirstStation(), usage.stationParameters);
        };
        if (CreateOneOf(Where(candidates, beginsThere), log)) {
            return;
        }
    }
    log.Section("Eligible list for ", "Any station");
    // Reached when no candidate begins at a station that offers services on this floor; any
    // candidate will do then.
    if (!CreateOneOf(candidates, log)) {
        log.Line("No orders to select");
    }
}
