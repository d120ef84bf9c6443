#pragma once

class WaitForNextClient;

/// What calling the next customer early does. The game parameters name one kind for the whole game.
class ICustomerCaller {
public:
    virtual ~ICustomerCaller() = default;

    virtual void CallCustomer(WaitForNextClient& nextClient) = 0;
};

/// Pulls the whole schedule forward, so that the awaited customer comes now.
class NextCustomerCaller : public ICustomerCaller {
public:
    void CallCustomer(WaitForNextClient& nextClient) override;
};

/// Adds a customer with an order that is neither the next nor already on the floor.
class NextCustomerCreator : public ICustomerCaller {
public:
    void CallCustomer(WaitForNextClient& nextClient) override;
};

/// Adds a customer whose first station is, if it can be, not one that others want first.
class CallAdditionalClient : public ICustomerCaller {
public:
    static constexpr int FutureClientsRange = 1;
    static constexpr int PreviousClientsRange = 1;

    void CallCustomer(WaitForNextClient& nextClient) override;
};

/// Adds a customer for the kind of station that the latest customers and the next orders use least.
class SurchargeCustomerCreator : public ICustomerCaller {
public:
    static constexpr int FutureClientsRange = 2;
    static constexpr int PreviousClientsRange = 2;

    void CallCustomer(WaitForNextClient& nextClient) override;
};
