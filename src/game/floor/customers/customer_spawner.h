#pragma once

#include "framework/core/components/singleton.h"
#include "game/floor/customers/customer_list.h"

class Product;

/// Brings customers in when the schedule calls them, and knows the ways out.
class CustomerSpawner : public Singleton<CustomerSpawner> {
public:
    using Parameters = std::shared_ptr<CustomerParameters>;

    static void Describe(Type<CustomerSpawner>& type);
    static std::shared_ptr<AnchorPoint> GetFarthestExitPoint(const Ref<CharacterBehaviour>& character,
                                                             bool isAngry);
    /// Whether some customer is not leaving yet.
    static bool ActiveClients();
    static Ref<Customer> GetCustomerAskingFor(const Ref<Product>& product);

    /// If the content yields no customer, raises `customerExit` with none, so that the level can still end.
    Ref<Customer> Spawn(const Parameters& parameters);

    /// `T` is `Customer` or a kind of it. Empty after an error.
    template <class T>
    Ref<T> InstantiateCustomer(const std::shared_ptr<AnchorPoint>& spawnPoint, const Parameters& parameters,
                               const Ref<CustomerConstraint>& constraint) {
        return Ref<T>::Unchecked(InstantiateCustomer(TypeOf<T>(), spawnPoint, parameters, constraint));
    }

    std::shared_ptr<AnchorPoint> GetRandomSpawnPoint() const;
    std::shared_ptr<CustomerData> GetRandomCustomerData() const;
    const Ref<CustomerConstraint>& GetLocationConstraints() const { return locationConstraints; }
    void SanityCheck() override;

    /// In order of arrival, until they exit or their mood dies.
    std::vector<Ref<Customer>> activeCustomers;

protected:
    bool ShouldAutoDestroyIfInstanceExists() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Customer> InstantiateCustomer(const TypeInfo& kind, const std::shared_ptr<AnchorPoint>& spawnPoint,
                                      const Parameters& parameters,
                                      const Ref<CustomerConstraint>& constraint);
    std::shared_ptr<CustomerData> DrawType(const CustomerList& list);
    void OnCreateCustomer(const Parameters& parameters);
    void OnCustomerExit(const Ref<Customer>& customer);
    void OnMoodDecreased(const Ref<Customer>& customer);

    Ref<CustomerList> customerList;
    AnchorReference spawnPoints;
    AnchorReference exitPoints;
    AnchorReference angryExitPoints;
    Ref<CustomerConstraint> locationConstraints;
    std::vector<std::shared_ptr<CustomerData>> customersPool;
    std::shared_ptr<CustomerData> lastSpawnedCustomer;
};
