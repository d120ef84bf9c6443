#pragma once

#include "game/floor/shop/shop_upgrade.h"

class Product;
class Station;
class StationParameters;

// A bonus changes only the level's own objects and their private copies of settings, never a shared asset.
// One that is aimed at "the station" does nothing for an upgradable that is none.

class BonusNone : public Bonus {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>&) override {}
};

template <class T>
class BonusWithValue : public Bonus {
public:
    static void Describe(Type<BonusWithValue>& type);

protected:
    /// Multiplies by the value in single precision, toward zero, and at most to the largest int.
    void Scale(int& duration) const { duration = TruncateToInt(static_cast<float>(duration) * bonusValue); }

    T bonusValue{};
};

/// The time that a heart takes to drain at the station.
class BonusMoodDropTime : public BonusWithValue<float> {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

class BonusCheckoutMoodDropTime : public BonusMoodDropTime {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

/// Hearts do not drain at the station.
class BonusInfiniteMoodDropTime : public Bonus {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

class BonusCheckoutInfiniteMoodDropTime : public BonusInfiniteMoodDropTime {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

/// The time that a heart takes to drain at every station, seats and checkout included.
class BonusGlobalMoodDropTime : public BonusWithValue<float> {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

/// The time that a heart stays full at every station.
class BonusGlobalBeforeMoodDropTime : public BonusWithValue<float> {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

/// The time that a heart takes to drain at every station of one kind.
class BonusStationMoodDropTime : public BonusWithValue<float> {
public:
    static void Describe(Type<BonusStationMoodDropTime>& type);

    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;

private:
    Ref<StationParameters> station;
};

/// The work time of the station's services. Only a hero's service has a hero's work time.
class BonusTreatmentSpeed : public BonusWithValue<float> {
public:
    enum class TreatmentSpeedType { customerWorkDuration, heroWorkDuration };

    static void Describe(Type<BonusTreatmentSpeed>& type);

    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;

private:
    TreatmentSpeedType treatmentDuration = TreatmentSpeedType::customerWorkDuration;
};

/// Likewise, at every station of one kind.
class BonusStationTreatmentSpeed : public BonusTreatmentSpeed {
public:
    static void Describe(Type<BonusStationTreatmentSpeed>& type);

    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;

private:
    Ref<StationParameters> station;
};

/// The customer's work time in the hero's services, at every station.
class BonusGlobalTreatmentSpeed : public BonusWithValue<float> {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

/// The time of the station's self-treatments.
class BonusSelfTreatmentSpeed : public BonusWithValue<float> {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

/// The time within which the station's services count as quick.
class BonusQuickServiceDuration : public BonusWithValue<float> {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

/// The work time of a restock button.
class BonusRestockSpeed : public BonusWithValue<float> {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;
};

/// The cooking time of the upgraded self-cooker. With a product, that of every self-cooker, once for each of
/// its entries that cooks the product.
class BonusCookerSpeed : public BonusWithValue<float> {
public:
    static void Describe(Type<BonusCookerSpeed>& type);

    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;

private:
    Ref<Product> product;
};

/// The time for which every self-cooker keeps its item ready, once for each of its entries that loots the
/// product.
class BonusCookerReadySpeed : public BonusWithValue<float> {
public:
    static void Describe(Type<BonusCookerReadySpeed>& type);

    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;

private:
    Ref<Product> product;
};

/// Sets a factor on somebody's walking speed, until the level is finished or left.
class BonusWalkingSpeed : public BonusWithValue<float> {
public:
    void ApplyToUpgradable(const Ref<IUpgradable>& upgradable) override;

protected:
    virtual float& SpeedBonus() const = 0;
    void ResetSpeed();
};

class BonusHeroSpeed : public BonusWalkingSpeed {
public:
    void ResetHeroSpeed() { ResetSpeed(); }

private:
    float& SpeedBonus() const override;
};

class BonusCustomerSpeed : public BonusWalkingSpeed {
public:
    void ResetCustomerSpeed() { ResetSpeed(); }

private:
    float& SpeedBonus() const override;
};
