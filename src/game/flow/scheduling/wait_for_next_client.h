#pragma once

#include "game/flow/scheduling/wait_for_level_time.h"

class Customer;
class CustomerLevel;
class CustomerParameters;
class ICustomerCaller;

/// A cursor over the current level's orders, which waits for the one that it stands on. Its clock includes
/// the time that early calls have gained.
class WaitForNextClient : public WaitForLevelTime {
public:
    WaitForNextClient();
    ~WaitForNextClient() override;

    /// The next order, which becomes the awaited one; null after the last.
    std::shared_ptr<CustomerParameters> SwitchToNextClient();
    int currentCustomerIndex() const { return std::max(0, nextCustomerIndex - 1); }
    int LevelTime() const override;
    void OnCallNextClient();
    void Shutdown();

    Ref<CustomerLevel> level;
    int customerListCount = 0;

private:
    int nextCustomerIndex = 0;
    std::shared_ptr<ICustomerCaller> customerCaller;
};

/// Waits until every customer of the current level has left, those that early calls add included.
class WaitForAllClientExited : public WaitCondition {
public:
    WaitForAllClientExited();
    ~WaitForAllClientExited() override;

    bool keepWaiting() override { return normalClientCount + persistentClientCount > 0; }
    /// No customer stands for a persistent order that could not be seated.
    void OneClient(const Ref<Customer>& customer);
    void AddClient() { ++normalClientCount; }

private:
    int normalClientCount = 0;
    int persistentClientCount = 0;
};
