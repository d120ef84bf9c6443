/*
 * Describes what a kind of station offers and compares kinds by name, so that a copy still counts
 * as the same kind as its source.
 */
#include "game/floor/stations/station_parameters.h"

#include "engine/data/describe.h"
#include "game/floor/services/service.h"

void StationParameters::Describe(Type<StationParameters>& type) {
    type.Field("services", &StationParameters::services);
    type.Field("balloonSprite", &StationParameters::balloonSprite);
    type.Field("beforeCustomerMoodDroppingDuration", &StationParameters::beforeCustomerMoodDroppingDuration);
    type.Field("customerMoodDroppingDuration", &StationParameters::customerMoodDroppingDuration);
    type.Field("customerIsPersistant", &StationParameters::customerIsPersistant);
}
REGISTER_TYPE(StationParameters);

bool StationParameters::AreEqual(const Ref<StationParameters>& a, const Ref<StationParameters>& b) {
    // Guards the comparison by name, which would dereference an empty reference. One empty and one
    // set are unequal.
    return a && b ? *a == *b : !a && !b;
}

bool StationParameters::operator==(const Station&) const {
    throw std::logic_error(DontCompareStationparametersAndStation);
}

Ref<Service> StationParameters::GetServiceByName(const std::string& name) const {
    // Runs backwards, so the last of two equal names wins. Empty entries met before the match are
    // logged and skipped.
    for (int i = Count() - 1; i >= 0; --i) {
        if (!services[i]) {
            LogError(Format("{} no service in list at {}", Name(), i));
        } else if (services[i]->Name() == name) {
            return services[i];
        }
    }
    return {};
}

bool StationParameters::ContainsAny(const std::vector<Ref<Service>>& others) const {
    // An empty list on either side gives false.
    return std::ranges::find_first_of(services, others, &Service::AreEqual) != services.end();
}
