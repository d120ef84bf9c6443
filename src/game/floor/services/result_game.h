#pragma once

#include "framework/core/prelude.h"

class Customer;

/// A game that a service starts: a minigame or a gesture game.
class ResultGame : public Asset {
public:
    virtual int GetMaxMoodGain() const = 0;
    /// Starts it for a customer who is being served.
    virtual void PlayFor(const Ref<Customer>& /*customer*/) {}
};
