/*
 * Describes the content fields of a customer's parameters and orders, and answers questions about
 * them. The hearts in content are bounded by kMostHearts, while `extraHeartsCount` is not
 * described, as it is set at run time. Orders are held by shared pointer, and several methods
 * allow for an order without a station or service.
 */
#include "game/floor/customers/customer_parameters.h"

#include "engine/data/describe.h"
#include "game/floor/services/service.h"
#include "game/floor/stations/station_parameters.h"
#include "game/flow/parameters/game_difficulty.h"

namespace {

/// A row of hearts over one guest, that still reads as one.
constexpr int kMostHearts = 10;

std::string NameOf(const Ref<Object>& asset) {
    return asset ? asset->Name() : "null";
}

}  // namespace

void CustomerParameters::Order::Describe(Type<Order>& type) {
    type.Field("station", &Order::station);
    type.Field("service", &Order::service);
}
REGISTER_TYPE(CustomerParameters::Order);

int CustomerParameters::Order::GetMaxMoodGain() const {
    return service ? service->GetMaxMoodGain() : 0;
}

std::string CustomerParameters::Order::ToString() const {
    return "order " + NameOf(station) + "/" + NameOf(service);
}

void CustomerParameters::Describe(Type<CustomerParameters>& type) {
    type.Field("time", &CustomerParameters::time);
    type.Field("initialMood", &CustomerParameters::initialMood).Annotate(CountBound{.most = kMostHearts});
    type.Field("maxMood", &CustomerParameters::maxMood).Annotate(CountBound{.most = kMostHearts});
    type.Field("orderList", &CustomerParameters::orderList);
}
REGISTER_TYPE(CustomerParameters);

// Copying the vector copies pointers, so a change made inside an order shows in the original and
// in every clone, whereas adding or removing orders affects one copy only.
std::shared_ptr<CustomerParameters> CustomerParameters::Clone() const {
    const auto copy = std::make_shared<CustomerParameters>(*this);
    copy->extraHeartsCount = 0;
    return copy;
}

Ref<StationParameters> CustomerParameters::FirstStation() const {
    return orderList.empty() ? nullptr : orderList.front()->station;
}

// The first order with a persistent station wins; null orders and orders without a station are
// passed over.
Ref<StationParameters> CustomerParameters::PersistantStationParameters() const {
    for (const std::shared_ptr<Order>& order : orderList) {
        if (order && order->station && order->station->customerIsPersistant) {
            return order->station;
        }
    }
    return {};
}

// Fractions are cut off, not rounded: a `time` of 333 with a multiplier of 0.5 gives 166.
int CustomerParameters::GetTime() const {
    return TruncateToInt(static_cast<float>(time) * GameDifficulty::Current()->levelsDurationMultiplier);
}

std::string CustomerParameters::ToString() const {
    std::string orders;
    for (const std::shared_ptr<Order>& order : orderList) {
        orders += "  [" + NameOf(order->station) + ", " + NameOf(order->service) + "]";
    }
    // Prints `time` as stored, without the difficulty multiplier that GetTime applies.
    return Format("Customer {{Time ={}; mood = {}/{}; {} order(s) }} {}", time, initialMood, maxMood,
                  GetOrderCount(), orders);
}
