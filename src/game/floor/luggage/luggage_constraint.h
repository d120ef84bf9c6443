#pragma once

#include "game/floor/customers/customer_list.h"

class Luggage;
class Service;

/// Gives a new customer one of several kinds of luggage, or leaves the choice to one of several constraints.
class LuggageConstraint : public CustomerConstraint {
public:
    static void Describe(Type<LuggageConstraint>& type);

    /// Throws if the customer's luggage has been decided already.
    void FulFill(const Ref<Customer>& customer) override;
    bool HasNoConstraint() const { return compositeConstraint.empty(); }
    bool HasNoLuggage() const { return luggages.empty(); }

private:
    std::vector<Ref<Luggage>> luggages;
    std::vector<Ref<LuggageConstraint>> compositeConstraint;  ///< An empty entry stands for no luggage.
};

/// Only those who will ask for one of the services bring luggage.
class CanHaveLuggageOnlyIfDemandsServices : public CustomerConstraint {
public:
    static void Describe(Type<CanHaveLuggageOnlyIfDemandsServices>& type);

    void FulFill(const Ref<Customer>& customer) override;

private:
    Ref<LuggageConstraint> luggages;
    std::vector<Ref<Service>> services;
};
