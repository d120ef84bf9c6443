#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Sprite;
}
class Service;
class Station;

/// A kind of station. Its name is its identity, since upgrades and bonuses work on copies.
class StationParameters : public Asset {
public:
    static constexpr const char* DontCompareStationparametersAndStation =
        "Don't compare StationParameters and Station !";

    static void Describe(Type<StationParameters>& type);
    /// By name; two empty ones are equal. `==` on two `Ref`s is identity, which is rarely what is meant.
    static bool AreEqual(const Ref<StationParameters>& a, const Ref<StationParameters>& b);

    bool operator==(const StationParameters& other) const { return Name() == other.Name(); }
    /// Throws.
    bool operator==(const Station& station) const;

    int Count() const { return static_cast<int>(services.size()); }
    /// The last of that name.
    Ref<Service> GetServiceByName(const std::string& name) const;
    bool ContainsAny(const std::vector<Ref<Service>>& others) const;

    std::vector<Ref<Service>> services;
    Ref<Sprite> balloonSprite;
    int beforeCustomerMoodDroppingDuration = 0;  ///< Milliseconds of level time that a heart stays full.
    int customerMoodDroppingDuration = 0;        ///< Milliseconds of level time that it takes to drain.
    bool customerIsPersistant = false;
};
