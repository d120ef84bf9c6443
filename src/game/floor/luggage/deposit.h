#pragma once

#include "engine/animation/curve.h"
#include "framework/core/components/qxf_component.h"

class Customer;
class Service;
class StationParameters;

/// A container, such as a basket, that holds one customer's luggage.
class Deposit : public QXFComponent {
public:
    static void Describe(Type<Deposit>& type);

    void FromCustomer(const Ref<Customer>& customer);
    void ToCustomer(const Ref<Customer>& customer);
    void Show(bool visible) { Owner()->SetActive(visible); }
    void Destroy() { engine::Destroy(Owner()); }

    int index = 0;  ///< Of the drop setting that made it.

private:
    Ref<Transform> luggagePosition;
    Ref<Transform> luggage;
};

/// The container that goes with each service.
class ServiceDepositList : public Asset {
public:
    struct ServiceAndDespositTemplate {
        static void Describe(Type<ServiceAndDespositTemplate>& type);

        Ref<Service> service;
        Ref<Deposit> depositTemplate;  ///< "template" in content.
    };

    static void Describe(Type<ServiceDepositList>& type);

    /// Of the last entry for it, or -1.
    int GetServiceIndex(const Ref<Service>& service) const;
    /// With the customer's luggage in it.
    Ref<Deposit> SpawnContainer(const Ref<Customer>& customer, Vector3 position, int index) const;

private:
    std::vector<ServiceAndDespositTemplate> serviceAndTemplates;
};

/// The services before which a customer hands over its luggage.
class DespositSettings : public Asset {
public:
    static void Describe(Type<DespositSettings>& type);

    int GetServiceIndex(const Ref<Service>& service) const;
    bool IsAffected(const Ref<Customer>& customer) const { return IndexFor(*customer) >= 0; }
    /// Empty for a customer who is not affected.
    Ref<Deposit> SpawnContainer(const Ref<Customer>& customer, Vector3 position) const;

private:
    int IndexFor(const Customer& customer) const;

    Ref<ServiceDepositList> deposits;
};

/// A kind of station at which luggage is given back, and how its container gets there.
class PickupSettings : public Asset {
public:
    static void Describe(Type<PickupSettings>& type);

    /// Whether the customer's current order is for that kind.
    bool IsFor(const Customer& customer) const;
    /// The share of the way that is behind the container after so many milliseconds.
    float ProgressAt(float time) const;

    Ref<StationParameters> station;
    int moveDuration = 1000;  ///< Milliseconds of game time.
    Curve curve;              ///< Linear if empty.
};
