/*
 * Turns a customer's current order into a container that holds its luggage, and later hands the
 * luggage back. DespositSettings looks up the order's service in a ServiceDepositList, and the
 * index found there picks the template for a new Deposit, which takes over the luggage at once.
 * PickupSettings works apart from these: it tells whether an order is for its kind of station and
 * turns elapsed time into progress.
 */
#include "game/floor/luggage/deposit.h"

#include "engine/data/describe.h"
#include "game/floor/customers/customer.h"
#include "game/floor/services/service.h"

void Deposit::Describe(Type<Deposit>& type) {
    type.Field("luggagePosition", &Deposit::luggagePosition);
}
REGISTER_TYPE(Deposit);

void Deposit::FromCustomer(const Ref<Customer>& customer) {
    luggage = customer->DepositLuggage(luggagePosition);
}

void Deposit::ToCustomer(const Ref<Customer>& customer) {
    if (luggage) {
        customer->PickupLuggage(luggage);
    }
}

void ServiceDepositList::ServiceAndDespositTemplate::Describe(Type<ServiceAndDespositTemplate>& type) {
    type.Field("service", &ServiceAndDespositTemplate::service);
    type.Field("template", &ServiceAndDespositTemplate::depositTemplate);
}
REGISTER_TYPE(ServiceDepositList::ServiceAndDespositTemplate);

void ServiceDepositList::Describe(Type<ServiceDepositList>& type) {
    type.Field("serviceAndTemplates", &ServiceDepositList::serviceAndTemplates);
}
REGISTER_TYPE(ServiceDepositList);

// Counts down from the end, so with the service in entries 0 and 2 the result is 2. An empty list
// starts at -1 and skips the loop.
int ServiceDepositList::GetServiceIndex(const Ref<Service>& service) const {
    int index = static_cast<int>(serviceAndTemplates.size()) - 1;
    while (index >= 0 && !Service::AreEqual(serviceAndTemplates[index].service, service)) {
        --index;
    }
    return index;
}

// The index must come from a successful lookup, since at() throws for -1.
Ref<Deposit> ServiceDepositList::SpawnContainer(const Ref<Customer>& customer, Vector3 position,
                                                int index) const {
    const Ref<Deposit> container =
        Instantiate(serviceAndTemplates.at(index).depositTemplate, position, Quaternion());
    container->FromCustomer(customer);
    return container;
}

void DespositSettings::Describe(Type<DespositSettings>& type) {
    type.Field("deposits", &DespositSettings::deposits);
}
REGISTER_TYPE(DespositSettings);

int DespositSettings::GetServiceIndex(const Ref<Service>& service) const {
    return deposits ? deposits->GetServiceIndex(service) : -1;
}

int DespositSettings::IndexFor(const Customer& customer) const {
    const Customer::Order order = customer.currentOrder();
    return order ? GetServiceIndex(order->service) : -1;
}

Ref<Deposit> DespositSettings::SpawnContainer(const Ref<Customer>& customer, Vector3 position) const {
    const int index = IndexFor(*customer);
    // An index of 0 or more also proves that deposits is set, because GetServiceIndex gives -1
    // without it.
    return index >= 0 ? deposits->SpawnContainer(customer, position, index) : nullptr;
}

void PickupSettings::Describe(Type<PickupSettings>& type) {
    type.Field("station", &PickupSettings::station);
    type.Field("moveDuration", &PickupSettings::moveDuration);
    type.Field("curve", &PickupSettings::curve);
}
REGISTER_TYPE(PickupSettings);

bool PickupSettings::IsFor(const Customer& customer) const {
    const Customer::Order order = customer.currentOrder();
    return order && StationParameters::AreEqual(order->station, station);
}

// With a moveDuration of 1000, a time of 250 gives the share 0.25. The clamp comes after the
// curve, so a curve that overshoots cannot carry the container past either end. The duration must
// not be 0 here.
float PickupSettings::ProgressAt(float time) const {
    const float share = time / static_cast<float>(moveDuration);
    return Clamp01(curve.IsEmpty() ? share : curve.Evaluate(share));
}
