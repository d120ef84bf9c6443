/*
 * Registers the fields of the customer list that a scene carries, from which CustomerLevel takes
 * its customers and their constraint.
 */
#include "game/flow/levels/level_customer_list.h"

#include "engine/data/describe.h"
#include "game/floor/customers/customer_parameters.h"

void LevelCustomerList::Describe(Type<LevelCustomerList>& type) {
    type.Field("customerList", &LevelCustomerList::customerList);
    type.Field("levelConstraint", &LevelCustomerList::levelConstraint);
    type.Field("persistentsDontGoBack", &LevelCustomerList::persistentsDontGoBack);
}
REGISTER_TYPE(LevelCustomerList);
