#pragma once

#include "game/characters/character.h"
#include "game/floor/customers/customer_parameters.h"

class CharacterBuilder;
class Customer;

/// One type of customer: a figure and the outfits that it may wear.
class CustomerData {
public:
    static void Describe(Type<CustomerData>& type);

    /// Each once, in a random order, and then round again; none if there are no outfits.
    std::optional<CustomerOutfit> DrawOutfit();

    Ref<SceneObject> customerTemplate;  ///< "template" in content.
    std::vector<CustomerOutfit> outfits;

private:
    std::vector<CustomerOutfit> outfitsPool;
};

/// Who may come to a location. With any builder, customers are assembled and the types are not used.
class CustomerList : public Asset {
public:
    static void Describe(Type<CustomerList>& type);

    std::vector<std::shared_ptr<CustomerData>> customers;
    std::vector<Ref<CharacterBuilder>> characterBuilders;
};

/// Something that a customer must be or have. Of those that apply, only the highest priority takes effect.
class CustomerConstraint : public Asset {
public:
    static void Describe(Type<CustomerConstraint>& type);
    /// `constraints`, the location's, the level's and those of the orders' services, highest priority first.
    static std::vector<Ref<CustomerConstraint>> GetRequirements(
        const CustomerParameters* parameters, std::vector<Ref<CustomerConstraint>> constraints);

    virtual void FulFill(const Ref<Customer>& /*customer*/) {}
    virtual bool IsSpawnConstraint() const { return false; }
    virtual Ref<CustomerList> PreSpawn();

    int priority = 0;
};

/// Draws the customer from a list of its own.
class CustomerSpawnConstraint : public CustomerConstraint {
public:
    static void Describe(Type<CustomerSpawnConstraint>& type);

    bool IsSpawnConstraint() const override { return true; }
    Ref<CustomerList> PreSpawn() override { return customerList; }

private:
    Ref<CustomerList> customerList;
};
