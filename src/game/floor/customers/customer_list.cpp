/*
 * Deals out outfits for a type of customer and gathers the constraints that apply to one, highest
 * priority first. Each CustomerData keeps a pool that DrawOutfit empties at random and then
 * refills, so a draw depends on earlier ones. GetRequirements needs the spawner to exist and joins
 * the constraints of the location, the level and the ordered services to those passed in.
 */
#include "game/floor/customers/customer_list.h"

#include "engine/data/describe.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/services/service.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/scheduling/level_scheduler.h"

void CustomerData::Describe(Type<CustomerData>& type) {
    type.Field("template", &CustomerData::customerTemplate);
    type.Field("outfits", &CustomerData::outfits);
}
REGISTER_TYPE(CustomerData);

std::optional<CustomerOutfit> CustomerData::DrawOutfit() {
    if (outfitsPool.empty()) {
        outfitsPool = outfits;
    }
    // Still empty after the refill means that there are no outfits at all.
    if (outfitsPool.empty()) {
        return std::nullopt;
    }
    const auto drawn = outfitsPool.begin() + Random().Range(0, static_cast<int>(outfitsPool.size()));
    // Copied before the erase, which invalidates `drawn`.
    const CustomerOutfit outfit = *drawn;
    outfitsPool.erase(drawn);
    return outfit;
}

void CustomerList::Describe(Type<CustomerList>& type) {
    type.Field("customers", &CustomerList::customers);
    type.Field("characterBuilders", &CustomerList::characterBuilders);
}
REGISTER_TYPE(CustomerList);

void CustomerConstraint::Describe(Type<CustomerConstraint>& type) {
    type.Field("priority", &CustomerConstraint::priority);
}
REGISTER_TYPE(CustomerConstraint);

// A subclass that returns true from IsSpawnConstraint has to override this.
Ref<CustomerList> CustomerConstraint::PreSpawn() {
    throw std::logic_error("Don't call basic CustomerConstraint.PreSpawn");
}

std::vector<Ref<CustomerConstraint>> CustomerConstraint::GetRequirements(
    const CustomerParameters* parameters, std::vector<Ref<CustomerConstraint>> constraints) {
    constraints.push_back(CustomerSpawner::Instance()->GetLocationConstraints());
    if (const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>()) {
        constraints.push_back(level->GetLevelConstraints());
    }
    for (int i = 0; parameters && i < parameters->GetOrderCount(); ++i) {
        if (const auto& order = parameters->orderList[i]; !order) {
            LogError(Format("order {} is null in order list", i));
        } else if (!order->service) {
            LogError(Format("No service for order {}", i));
        } else {
            constraints.push_back(order->service->requiredConstraint);
        }
    }
    // Any of the sources may have given null, and the sort below reads `priority` through each
    // entry.
    std::erase(constraints, nullptr);
    // Stable, so equal priorities keep the order of gathering: passed in, location, level, orders.
    // Priorities 1, 5, 5 become 5, 5, 1 with the two fives unswapped.
    std::ranges::stable_sort(constraints, std::greater(),
                             [](const auto& constraint) { return constraint->priority; });
    return constraints;
}

void CustomerSpawnConstraint::Describe(Type<CustomerSpawnConstraint>& type) {
    type.Field("customerList", &CustomerSpawnConstraint::customerList);
}
REGISTER_TYPE(CustomerSpawnConstraint);
