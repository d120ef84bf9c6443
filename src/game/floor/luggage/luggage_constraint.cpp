/*
 * Decides which luggage a customer gets. A LuggageConstraint draws from its own list or passes the
 * customer to one drawn constraint, which may do the same, so a chain of them ends in a single
 * SetLuggage call. CanHaveLuggageOnlyIfDemandsServices stands before such a chain and enters it
 * only for matching orders.
 */
#include "game/floor/luggage/luggage_constraint.h"

#include "engine/data/describe.h"
#include "framework/core/extensions/collections_extensions.h"
#include "game/floor/customers/customer.h"
#include "game/floor/luggage/luggage.h"
#include "game/floor/services/service.h"

using CollectionsExtensions::GetElementAtRandomIndex;

void LuggageConstraint::Describe(Type<LuggageConstraint>& type) {
    type.Field("luggages", &LuggageConstraint::luggages);
    type.Field("compositeConstraint", &LuggageConstraint::compositeConstraint);
}
REGISTER_TYPE(LuggageConstraint);

void LuggageConstraint::FulFill(const Ref<Customer>& customer) {
    if (customer->LuggageHasBeenSet()) {
        throw std::logic_error("customer " + customer->Name() + " already has been set a luggage");
    }
    // As soon as compositeConstraint has an entry, even an empty one, this constraint's own
    // luggages are ignored.
    if (HasNoConstraint()) {
        customer->SetLuggage(HasNoLuggage() ? nullptr : GetElementAtRandomIndex(luggages));
    } else if (const Ref<LuggageConstraint> drawn = GetElementAtRandomIndex(compositeConstraint)) {
        drawn->FulFill(customer);
    } else {
        customer->SetLuggage({});
    }
}

void CanHaveLuggageOnlyIfDemandsServices::Describe(Type<CanHaveLuggageOnlyIfDemandsServices>& type) {
    type.Field("luggages", &CanHaveLuggageOnlyIfDemandsServices::luggages);
    type.Field("services", &CanHaveLuggageOnlyIfDemandsServices::services);
}
REGISTER_TYPE(CanHaveLuggageOnlyIfDemandsServices);

void CanHaveLuggageOnlyIfDemandsServices::FulFill(const Ref<Customer>& customer) {
    const auto asksFor = [](const Customer::Order& order, const Ref<Service>& service) {
        return order && Service::AreEqual(order->service, service);
    };
    const std::vector<Customer::Order>& orders = customer->Parameters()->orderList;
    // Searches the whole order list, not just the current order, and one match is enough. With no
    // services set, nobody brings luggage.
    if (std::ranges::find_first_of(orders, services, asksFor) != orders.end()) {
        luggages->FulFill(customer);
    } else {
        customer->SetLuggage({});
    }
}
