/*
 * Evaluates conditions that form a graph: and, or and not nodes pass one parameter provider down
 * to leaves, which mostly compare what it supplies with values set up as data. A leaf that needs
 * an object the provider does not supply answers false. Evaluate follows children without looking
 * for loops, so CutCycles has to empty the slots that close a loop before such a graph is
 * evaluated.
 */
#include "game/guidance/tutorial/condition.h"

#include <regex>

#include "engine/data/describe.h"
#include "engine/timeline/timeline.h"
#include "game/characters/balloons/tutorial_balloon.h"
#include "game/floor/customers/customer.h"
#include "game/floor/services/service.h"
#include "game/floor/stations/station_parameters.h"
#include "game/floor/tray/inventory.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/flow/levels/level.h"
#include "game/guidance/tutorial/parameter_provider.h"

namespace {

std::string Printed(const Ref<Service>& service) {
    if (!service) {
        return "none";
    }
    // typeid on a reference to a polymorphic object gives its dynamic type, so the text shows the
    // concrete kind of service.
    const Service& held = *service;
    return TypeOf(typeid(held)).Name() + " " + held.Name();
}

// Compares concrete type and name, not identity, so two separate objects of the same kind and name
// are equal. Two empty references are equal as well; an empty one never equals a set one.
bool SameService(const Ref<Service>& one, const Ref<Service>& other) {
    if (!one || !other) {
        return !one && !other;
    }
    const Service& first = *one;
    const Service& second = *other;
    return typeid(first) == typeid(second) && first.Name() == second.Name();
}

// Names alone decide here, without a look at the type. Two empty references match.
bool SameStation(const Ref<StationParameters>& one, const Ref<StationParameters>& other) {
    if (!one || !other) {
        return !one && !other;
    }
    return one->Name() == other->Name();
}

// A component goes by the name of the object that owns it, any other object by its own.
std::string NameOf(const Object& object) {
    const auto* component = dynamic_cast<const Component*>(&object);
    return component ? component->Owner()->Name() : object.Name();
}

}  // namespace

void Condition::Describe(Type<Condition>& /*type*/) {}
REGISTER_TYPE(Condition);

// Children() is not const because it hands out slots that can be emptied. They are only read here,
// which is what makes the const_cast acceptable. Empty slots are left out, so callers can
// dereference every entry.
std::vector<const Condition*> Condition::ChildrenOf() const {
    std::vector<const Condition*> children;
    for (Ref<Condition>* slot : const_cast<Condition*>(this)->Children()) {
        if (*slot) {
            children.push_back(slot->Get());
        }
    }
    return children;
}

bool Condition::UsesCondition(const Condition& other) const {
    std::vector<const Condition*> path;
    return UsesCondition(other, path);
}

// Searches depth first, with `path` holding the conditions from the start of the search down to
// the parent of this one. A condition counts as using itself.
bool Condition::UsesCondition(const Condition& other, std::vector<const Condition*>& path) const {
    if (this == &other) {
        return true;
    }
    // A loop below that does not pass through `other` is another condition's to report.
    if (std::ranges::find(path, this) != path.end()) {
        return false;
    }
    path.push_back(this);
    const bool uses = std::ranges::any_of(
        ChildrenOf(), [&](const Condition* child) { return child->UsesCondition(other, path); });
    // Only conditions on the current branch may stay in `path`: one that is shared by two branches
    // is not a loop and must be searched from both.
    path.pop_back();
    return uses;
}

std::string Condition::InfiniteRecursion(const Condition& other) const {
    return Name() + " can't use " + other.Name() + " that would create an infinite recursion";
}

// Empties only this condition's own slots; a loop further down that does not pass through it
// stays. Example: A holds B and B holds A. Called on A, the search from B reaches A, so A's slot
// is emptied, while B keeps A and the loop is gone. The children still held are returned.
std::vector<Condition*> Condition::CutCycles(const std::function<void(const std::string&)>& report) {
    std::vector<Condition*> left;
    for (Ref<Condition>* slot : Children()) {
        if (*slot && (*slot)->UsesCondition(*this)) {
            // The message takes the child's name, so it has to be built before the slot is
            // emptied.
            report(InfiniteRecursion(**slot));
            *slot = nullptr;
        } else if (*slot) {
            left.push_back(slot->Get());
        }
    }
    return left;
}

void CompositeCondition::Describe(Type<CompositeCondition>& type) {
    type.Field("conditions", &CompositeCondition::conditions);
}
REGISTER_TYPE(CompositeCondition);

// Returns the addresses of the slots, not copies, so that emptying one changes `conditions`
// itself. They are valid only until the vector is resized.
std::vector<Ref<Condition>*> CompositeCondition::Children() {
    std::vector<Ref<Condition>*> slots;
    for (Ref<Condition>& slot : conditions) {
        slots.push_back(&slot);
    }
    return slots;
}

REGISTER_TYPE(Condition_And);

// An empty slot counts as false and so fails the whole, including one emptied by CutCycles. With
// no slots at all the result is true.
bool Condition_And::Evaluate(const IParameterProvider& provider) const {
    return std::ranges::all_of(
        conditions, [&](const Ref<Condition>& child) { return child && child->Evaluate(provider); });
}

REGISTER_TYPE(Condition_Or);

// An empty slot cannot make this true, and with no slots at all the result is false.
bool Condition_Or::Evaluate(const IParameterProvider& provider) const {
    return std::ranges::any_of(
        conditions, [&](const Ref<Condition>& child) { return child && child->Evaluate(provider); });
}

void Condition_Not::Describe(Type<Condition_Not>& type) {
    type.Field("condition", &Condition_Not::condition);
}
REGISTER_TYPE(Condition_Not);

bool Condition_Not::Evaluate(const IParameterProvider& provider) const {
    // A missing child counts as false, so the result is then true.
    return !(condition && condition->Evaluate(provider));
}

void Condition_CustomerAsksForService::Describe(Type<Condition_CustomerAsksForService>& type) {
    type.Field("service", &Condition_CustomerAsksForService::service);
}
REGISTER_TYPE(Condition_CustomerAsksForService);

bool Condition_CustomerAsksForService::Evaluate(const IParameterProvider& provider) const {
    const Ref<Customer> customer = provider.Get<Customer>();
    if (!customer) {
        return false;
    }
    const Customer::Order order = customer->currentOrder();
    // Without an order `asked` is empty, which matches only if no service is configured: such a
    // condition holds while the customer asks for none.
    const Ref<Service> asked = order ? order->service : nullptr;
    const bool result = SameService(asked, service);
    LogInfo(Format("Customer {0} is asking for {1}, we are waiting for {2} => {3}", customer->Owner()->Name(),
                   Printed(asked), Printed(service), result));
    return result;
}

std::string Condition_CustomerAsksForService::ToString() const {
    return Format("{0} ask for service {1}", Name(), Printed(service));
}

void Condition_CustomerAsksForStation::Describe(Type<Condition_CustomerAsksForStation>& type) {
    type.Field("station", &Condition_CustomerAsksForStation::station);
}
REGISTER_TYPE(Condition_CustomerAsksForStation);

bool Condition_CustomerAsksForStation::Evaluate(const IParameterProvider& provider) const {
    const Ref<Customer> customer = provider.Get<Customer>();
    if (!customer) {
        return false;
    }
    const Customer::Order order = customer->currentOrder();
    // No order and no configured station also count as a match.
    return SameStation(order ? order->station : nullptr, station);
}

void Condition_InventoryObjectIs::Describe(Type<Condition_InventoryObjectIs>& type) {
    type.Field("product", &Condition_InventoryObjectIs::product);
}
REGISTER_TYPE(Condition_InventoryObjectIs);

bool Condition_InventoryObjectIs::Evaluate(const IParameterProvider& provider) const {
    const Ref<TrayItemUI> item = provider.Get<TrayItemUI>();
    // An item without a slot fails, even when `product` is empty.
    return item && item->GetSlot() && item->GetSlot()->product() == product;
}

void Condition_Level::Describe(Type<Condition_Level>& type) {
    type.Field("levels", &Condition_Level::levels);
}
REGISTER_TYPE(Condition_Level);

bool Condition_Level::Evaluate(const IParameterProvider& provider) const {
    const Ref<Level> level = provider.Get<Level>();
    // An empty list of levels matches no level.
    return level && std::ranges::find(levels, level) != levels.end();
}

void Condition_TutorialTaken::Describe(Type<Condition_TutorialTaken>& type) {
    type.Field("tutorial", &Condition_TutorialTaken::tutorial);
}
REGISTER_TYPE(Condition_TutorialTaken);

bool Condition_TutorialTaken::Evaluate(const IParameterProvider& /*provider*/) const {
    return TutorialBalloon::WasTaken(tutorial);
}

void Condition_ObjectIsNamed::Describe(Type<Condition_ObjectIsNamed>& type) {
    type.Field("name", &Condition_ObjectIsNamed::name);
}
REGISTER_TYPE(Condition_ObjectIsNamed);

bool Condition_ObjectIsNamed::Evaluate(const IParameterProvider& provider) const {
    const Ref<Object> object = provider.Get<Object>();
    if (!object) {
        return false;
    }
    const std::string named = NameOf(*object);
    std::smatch match;
    // The pattern may match anywhere in the name: "Desk" also accepts "OldDesk2", and "^Desk$"
    // only the exact name. std::regex throws if the pattern is malformed.
    if (!std::regex_search(named, match, std::regex(name))) {
        return false;
    }
    LogInfo(match.str());
    return true;
}
