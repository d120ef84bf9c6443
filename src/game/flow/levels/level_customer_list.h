#pragma once

#include "framework/core/components/qxf_component.h"

class CustomerConstraint;
class CustomerParameters;

/// Who comes, and when, in the level whose scene holds it.
class LevelCustomerList : public QXFComponent {
public:
    static void Describe(Type<LevelCustomerList>& type);

    std::vector<std::shared_ptr<CustomerParameters>> customerList;
    Ref<CustomerConstraint> levelConstraint;
    bool persistentsDontGoBack = false;
};
