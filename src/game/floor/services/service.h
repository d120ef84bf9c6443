#pragma once

#include "game/characters/animation/timed_animation.h"
#include "game/floor/services/product.h"

class CustomerConstraint;
class CustomerLevel;
class SFX;
class StartGame;

/// What a customer asks for at a station.
class Service : public Asset {
public:
    static void Describe(Type<Service>& type);

    /// Set for each level.
    static inline bool forbidQuickService = false;

    /// By class and name, so that a bonus's copy equals its asset. `==` on two `Ref`s is identity: use
    /// `AreEqual`, for which two empty ones are equal too.
    bool operator==(const Service& other) const;
    static bool AreEqual(const Ref<Service>& a, const Ref<Service>& b);
    std::string ToString() const;

    virtual Ref<Sprite> GetBalloonSprite() const = 0;
    /// The most hearts that it can give.
    virtual int GetMaxMoodGain() const = 0;
    virtual bool CanBeProvidedInLevel(const Ref<CustomerLevel>& /*level*/) const { return true; }

    int quickServiceTime = 0;  ///< Milliseconds of level time from the request.
    bool specialQuickService = false;
    bool IsAutomatic = false;  ///< The customer goes to its station without being sent.
    TimedAnimation customerWorkAnimation;
    TimedAnimation customerReceiveAnimation;
    Ref<CustomerConstraint> requiredConstraint;
    Ref<SFX> onDeliveredSFX;
    Ref<SFX> onCustomerStartWorkingSFX;
};

/// A service that needs the hero.
class HeroService : public Service {
public:
    static void Describe(Type<HeroService>& type);

    Ref<Sprite> GetBalloonSprite() const override { return balloonSprite; }
    virtual void SetBalloonSprite(Ref<Sprite> sprite) { balloonSprite = sprite; }
    int GetMaxMoodGain() const override;
    const std::shared_ptr<StartGame>& result() const { return resultGame; }
    bool HasGame() const;

    TimedAnimation heroTimedAnimation;
    std::shared_ptr<StartGame> resultGame;

private:
    Ref<Sprite> balloonSprite;
};

/// The hero hands over a product from the tray.
class ProductRequest : public HeroService {
public:
    static void Describe(Type<ProductRequest>& type);

    Ref<Sprite> GetBalloonSprite() const override { return product->sprite; }
    void SetBalloonSprite(Ref<Sprite>) override {}

    Ref<Product> product;
};

/// The hero attends to the customer, empty-handed.
class Treatment : public HeroService {};

/// A treatment after which the conveyor takes the customer's luggage.
class TreatmentWithLuggage : public Treatment {};

/// The customer serves itself.
class SelfTreatment : public Service {
public:
    static void Describe(Type<SelfTreatment>& type);

    Ref<Sprite> GetBalloonSprite() const override { return balloonSprite; }
    void SetBalloonSprite(Ref<Sprite> sprite) { balloonSprite = sprite; }
    int GetMaxMoodGain() const override;

private:
    Ref<Sprite> balloonSprite;
};
