/*
 * Applies shop bonuses to the level by multiplying durations or by setting a walking speed factor.
 * Some bonuses work on the upgradable they are given; others ignore it and look up the checkout,
 * the stations or the cookers themselves. Station settings are reached through two helpers that
 * first give the station its own parameters and, where services change, its own services, and the
 * scaling is then done on those. Repeated duration bonuses therefore build on each other's
 * results, while a speed factor is overwritten and goes back to 1 when the level ends.
 */
#include "game/floor/shop/bonuses.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/buttons/restock_button.h"
#include "game/floor/cookers/self_cooking_item_button.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/service.h"
#include "game/floor/stations/checkout_station.h"

namespace {

// Call this before writing to a station's parameters. The pointer is read after the instantiation,
// because one fetched earlier could still be the shared asset.
Ref<StationParameters> OwnParameters(const Ref<Station>& station) {
    station->InstantiateStationParameters();
    return station->parameters;
}

/// Replaces each of the station's services that is a `Kind` by a copy, and returns the copies.
template <class Kind = Service>
std::vector<Ref<Kind>> OwnServices(const Ref<Station>& station) {
    // Stays empty for a null station, so callers can pass the result of a failed cast and their
    // loops simply do not run.
    std::vector<Ref<Kind>> copies;
    if (!station) {
        return copies;
    }
    // The loop variable is a reference into the station's list, so the assignment puts the copy in
    // the place of the shared service. The copy is made from what the station holds now, which
    // keeps earlier bonuses: 1000 halved twice ends at 250. Services of another kind stay as they
    // are.
    for (Ref<Service>& service : OwnParameters(station)->services) {
        if (const Ref<Kind> shared = service.As<Kind>()) {
            service = copies.emplace_back(Assets::Copy(shared));
        }
    }
    return copies;
}

// Compares with `AreEqual` and not by identity, since a station whose parameters were instantiated
// no longer points to the asset that the bonus names. The list is complete before a caller starts
// to change parameters.
std::vector<Ref<Station>> StationsOfKind(const Ref<StationParameters>& kind) {
    std::vector<Ref<Station>> stations = FindAllOfType<Station>();
    std::erase_if(stations, [&](const Ref<Station>& each) {
        return !StationParameters::AreEqual(each->parameters, kind);
    });
    return stations;
}

// A template because the loot and restock lists may hold different entry types. Entries without a
// cooking item do not count, and products are compared by identity.
template <class Process>
ptrdiff_t EntriesFor(const Ref<Product>& product, const std::vector<std::shared_ptr<Process>>& entries) {
    return std::ranges::count_if(entries, [&](const std::shared_ptr<Process>& entry) {
        return entry->cookingItem && entry->cookingItem->product == product;
    });
}

}  // namespace

// The body is in this source file, so a value type other than float would have to be instantiated
// here too.
template <class T>
void BonusWithValue<T>::Describe(Type<BonusWithValue>& type) {
    type.Field("bonusValue", &BonusWithValue::bonusValue);
}
REGISTER_TYPE(BonusWithValue<float>);

void BonusStationMoodDropTime::Describe(Type<BonusStationMoodDropTime>& type) {
    type.Field("station", &BonusStationMoodDropTime::station);
}

void BonusTreatmentSpeed::Describe(Type<BonusTreatmentSpeed>& type) {
    type.Field("treatmentDuration", &BonusTreatmentSpeed::treatmentDuration);
}

void BonusStationTreatmentSpeed::Describe(Type<BonusStationTreatmentSpeed>& type) {
    type.Field("station", &BonusStationTreatmentSpeed::station);
}

void BonusCookerSpeed::Describe(Type<BonusCookerSpeed>& type) {
    type.Field("product", &BonusCookerSpeed::product);
}

void BonusCookerReadySpeed::Describe(Type<BonusCookerReadySpeed>& type) {
    type.Field("product", &BonusCookerReadySpeed::product);
}

REGISTER_ENUM(BonusTreatmentSpeed::TreatmentSpeedType, customerWorkDuration, heroWorkDuration);
REGISTER_TYPE(BonusNone);
REGISTER_TYPE(BonusMoodDropTime);
REGISTER_TYPE(BonusCheckoutMoodDropTime);
REGISTER_TYPE(BonusInfiniteMoodDropTime);
REGISTER_TYPE(BonusCheckoutInfiniteMoodDropTime);
REGISTER_TYPE(BonusGlobalMoodDropTime);
REGISTER_TYPE(BonusGlobalBeforeMoodDropTime);
REGISTER_TYPE(BonusStationMoodDropTime);
REGISTER_TYPE(BonusTreatmentSpeed);
REGISTER_TYPE(BonusStationTreatmentSpeed);
REGISTER_TYPE(BonusGlobalTreatmentSpeed);
REGISTER_TYPE(BonusSelfTreatmentSpeed);
REGISTER_TYPE(BonusQuickServiceDuration);
REGISTER_TYPE(BonusRestockSpeed);
REGISTER_TYPE(BonusCookerSpeed);
REGISTER_TYPE(BonusCookerReadySpeed);
REGISTER_TYPE(BonusHeroSpeed);
REGISTER_TYPE(BonusCustomerSpeed);

void BonusMoodDropTime::ApplyToUpgradable(const Ref<IUpgradable>& upgradable) {
    if (const auto station = upgradable.As<Station>()) {
        Scale(OwnParameters(station)->customerMoodDroppingDuration);
    }
}

// Ignores the upgraded object and hands the checkout to the base version, so buying a decoration
// can slow the draining there.
void BonusCheckoutMoodDropTime::ApplyToUpgradable(const Ref<IUpgradable>&) {
    BonusMoodDropTime::ApplyToUpgradable(CheckoutStation::Instance());
}

void BonusInfiniteMoodDropTime::ApplyToUpgradable(const Ref<IUpgradable>& upgradable) {
    if (const auto station = upgradable.As<Station>()) {
        // The largest int stands for "never". Order matters when a scaling bonus meets it: a later
        // factor of 0.5 makes it about 1.07 billion, while a factor above 1 leaves it at the
        // limit.
        OwnParameters(station)->customerMoodDroppingDuration = std::numeric_limits<int>::max();
    }
}

void BonusCheckoutInfiniteMoodDropTime::ApplyToUpgradable(const Ref<IUpgradable>&) {
    BonusInfiniteMoodDropTime::ApplyToUpgradable(CheckoutStation::Instance());
}

void BonusGlobalMoodDropTime::ApplyToUpgradable(const Ref<IUpgradable>&) {
    for (const Ref<Station>& station : FindAllOfType<Station>()) {
        Scale(OwnParameters(station)->customerMoodDroppingDuration);
    }
}

void BonusGlobalBeforeMoodDropTime::ApplyToUpgradable(const Ref<IUpgradable>&) {
    for (const Ref<Station>& station : FindAllOfType<Station>()) {
        Scale(OwnParameters(station)->beforeCustomerMoodDroppingDuration);
    }
}

// The `station` field names a kind, so several stations may change, and the upgraded object plays
// no part.
void BonusStationMoodDropTime::ApplyToUpgradable(const Ref<IUpgradable>&) {
    for (const Ref<Station>& each : StationsOfKind(station)) {
        Scale(OwnParameters(each)->customerMoodDroppingDuration);
    }
}

void BonusTreatmentSpeed::ApplyToUpgradable(const Ref<IUpgradable>& upgradable) {
    // All services are copied, whatever the chosen duration. If the object is no station, the cast
    // yields nothing and the list is empty.
    for (const Ref<Service>& service : OwnServices(upgradable.As<Station>())) {
        if (treatmentDuration == TreatmentSpeedType::customerWorkDuration) {
            // The animation is a member of the service, so its duration belongs to the copy.
            // Fractions are dropped: 1001 at 0.5 becomes 500.
            Scale(service->customerWorkAnimation.duration);
        } else if (const auto heroService = service.As<HeroService>()) {
            Scale(heroService->heroTimedAnimation.duration);
        }
    }
}

void BonusStationTreatmentSpeed::ApplyToUpgradable(const Ref<IUpgradable>&) {
    for (const Ref<Station>& each : StationsOfKind(station)) {
        // The qualified name is essential. An unqualified call would be virtual, come back to this
        // override, ignore its argument and recurse without end.
        BonusTreatmentSpeed::ApplyToUpgradable(each);
    }
}

void BonusGlobalTreatmentSpeed::ApplyToUpgradable(const Ref<IUpgradable>&) {
    for (const Ref<Station>& station : FindAllOfType<Station>()) {
        // Asking for `HeroService` leaves self-treatments uncopied and unscaled.
        for (const Ref<HeroService>& service : OwnServices<HeroService>(station)) {
            Scale(service->customerWorkAnimation.duration);
        }
    }
}

void BonusSelfTreatmentSpeed::ApplyToUpgradable(const Ref<IUpgradable>& upgradable) {
    // The counterpart for customers who serve themselves: a station's hero services keep their
    // times, and other stations are not touched.
    for (const Ref<SelfTreatment>& service : OwnServices<SelfTreatment>(upgradable.As<Station>())) {
        Scale(service->customerWorkAnimation.duration);
    }
}

void BonusQuickServiceDuration::ApplyToUpgradable(const Ref<IUpgradable>& upgradable) {
    for (const Ref<Service>& service : OwnServices(upgradable.As<Station>())) {
        // Here a factor above 1 helps the player: a window of 3000 ms at 1.5 becomes 4500 ms.
        Scale(service->quickServiceTime);
    }
}

void BonusRestockSpeed::ApplyToUpgradable(const Ref<IUpgradable>& upgradable) {
    if (const auto button = upgradable.As<RestockButton>()) {
        // Written directly, without a copy, because the duration is a member of the button and not
        // of a shared asset.
        Scale(button->workAnimation.duration);
    }
}

void BonusCookerSpeed::ApplyToUpgradable(const Ref<IUpgradable>& upgradable) {
    // Without a product, the bonus is meant for the upgraded cooker alone. With one, the upgraded
    // object is ignored and the cookers are searched for the product.
    if (!product) {
        if (const auto cooker = upgradable.As<SelfCookingItemButton>()) {
            Scale(cooker->selfCookingDuration);
        }
        return;
    }
    for (const Ref<SelfCookingItemButton>& cooker : FindAllOfType<SelfCookingItemButton>()) {
        // The restock list counts only for a cooker that has no loot entries; the two are not
        // added together.
        ptrdiff_t times = cooker->cookingToLootItems.empty()
                              ? EntriesFor(product, cooker->cookingToRestockItems)
                              : EntriesFor(product, cooker->cookingToLootItems);
        // Scales once per matching entry, so two entries at 0.5 take 8000 to 4000 and then 2000.
        // The fraction is dropped after each step, not once at the end.
        for (; times > 0; --times) {
            Scale(cooker->selfCookingDuration);
        }
    }
}

void BonusCookerReadySpeed::ApplyToUpgradable(const Ref<IUpgradable>&) {
    for (const Ref<SelfCookingItemButton>& cooker : FindAllOfType<SelfCookingItemButton>()) {
        // Looks at loot entries alone, so a cooker that only restocks keeps its ready time.
        for (ptrdiff_t times = EntriesFor(product, cooker->cookingToLootItems); times > 0; --times) {
            Scale(cooker->readyDuration);
        }
    }
}

void BonusWalkingSpeed::ApplyToUpgradable(const Ref<IUpgradable>&) {
    // Assigned, not multiplied: of two bonuses for the same walker, the one applied last wins. The
    // factor is a static member and would carry over into the next level, hence the two listeners.
    SpeedBonus() = bonusValue;
    const auto events = GameEventSystem::Context(this);
    events->levelLeft.AddListener({this, &BonusWalkingSpeed::ResetSpeed});
    events->levelFinished.AddListener({this, &BonusWalkingSpeed::ResetSpeed});
}

// Whichever event comes first restores the speed and removes both listeners, so the next use of
// the bonus registers afresh.
void BonusWalkingSpeed::ResetSpeed() {
    SpeedBonus() = 1;
    GameEventSystem::UnregisterFromAllEvents(this);
}

float& BonusHeroSpeed::SpeedBonus() const {
    return Hero::speedBonus;
}

float& BonusCustomerSpeed::SpeedBonus() const {
    return Customer::speedBonus;
}
