/*
 * Defines the assets that describe what can be asked for and done on the floor, mostly as fields
 * bound to names for loading. Services compare by type and name, not by address. The most mood
 * that a service can give depends on its kind: a hero service asks its game if it has one, and a
 * self-treatment gives none when automatic.
 */
#include "game/floor/services/service.h"

#include "engine/data/describe.h"
#include "game/floor/services/service_result.h"
#include "game/flow/parameters/game_parameters.h"

void Product::Describe(Type<Product>& type) {
    type.Field("sprite", &Product::sprite);
}
REGISTER_TYPE(Product);

void Service::Describe(Type<Service>& type) {
    type.Field("quickServiceTime", &Service::quickServiceTime);
    type.Field("specialQuickService", &Service::specialQuickService);
    type.Field("IsAutomatic", &Service::IsAutomatic);
    type.Field("customerWorkAnimation", &Service::customerWorkAnimation);
    type.Field("customerReceiveAnimation", &Service::customerReceiveAnimation);
    type.Field("requiredConstraint", &Service::requiredConstraint);
    type.Field("onDeliveredSFX", &Service::onDeliveredSFX);
    type.Field("onCustomerStartWorkingSFX", &Service::onCustomerStartWorkingSFX);
}
REGISTER_TYPE(Service);

bool Service::operator==(const Service& other) const {
    // Two separate objects of one type with the same name are equal, while a HeroService and a
    // SelfTreatment that share a name are not.
    return &GetType() == &other.GetType() && Name() == other.Name();
}

bool Service::AreEqual(const Ref<Service>& a, const Ref<Service>& b) {
    // Two empty references count as equal, an empty and a filled one do not, and the dereference
    // happens only when both are filled.
    return a && b ? *a == *b : !a && !b;
}

std::string Service::ToString() const {
    return GetType().Name() + " " + Name();
}

void HeroService::Describe(Type<HeroService>& type) {
    type.Field("heroTimedAnimation", &HeroService::heroTimedAnimation);
    type.Field("resultGame", &HeroService::resultGame);
    type.Field("balloonSprite", &HeroService::balloonSprite);
}
REGISTER_TYPE(HeroService);

bool HeroService::HasGame() const {
    // A result without a game template counts as no game, so GetMaxMoodGain then uses the value
    // for basic services.
    return resultGame && resultGame->gameTemplate;
}

int HeroService::GetMaxMoodGain() const {
    return HasGame() ? resultGame->GetMaxMoodGain() : GameParameters::Instance()->maxMoodGainForBasicService;
}

void ProductRequest::Describe(Type<ProductRequest>& type) {
    type.Field("product", &ProductRequest::product);
}
REGISTER_TYPE(ProductRequest);
REGISTER_TYPE(Treatment);
REGISTER_TYPE(TreatmentWithLuggage);

void SelfTreatment::Describe(Type<SelfTreatment>& type) {
    type.Field("balloonSprite", &SelfTreatment::balloonSprite);
}
REGISTER_TYPE(SelfTreatment);

int SelfTreatment::GetMaxMoodGain() const {
    // An automatic self-treatment can gain no mood, whatever the parameters say.
    return IsAutomatic ? 0 : GameParameters::Instance()->maxMoodGainForSelfTreatment;
}
