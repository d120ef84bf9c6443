#pragma once

#include "game/characters/states/move_to_state.h"

class Customer;

/// A customer's walk. It goes on while the level clock stands, but an arrival waits for a cinematic's end.
class CustomerMoveToState : public MoveToState {
public:
    void begin() override;
    void update(float dt) override;
    const TypeInfo& GetStateType() const override { return TypeOf<MoveToState>(); }

protected:
    void OnStartMoving() override;
    void Arrived() override;
    /// The other guests who are not walking, and where those who walk to a place will stay.
    void StayingPut(std::vector<Vector3>& staying) const override;

private:
    Ref<Customer> _customer;
    bool delayedArrived = false;
};
