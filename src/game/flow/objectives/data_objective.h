#pragma once

#include "game/flow/objectives/base_objective.h"

class DataObjective;

/// What a `DataObjective` watches. It holds the running state too, so it serves one objective at a time.
class DataObjectiveTracker : public Asset {
public:
    void Init(const Ref<DataObjective>& dataObjective);
    /// Stops listening.
    virtual void ShutDown();
    virtual int MaxCount() const { return 0; }
    void End(bool success);

protected:
    /// Resets its state and starts listening, under its own name.
    virtual void InitInternal() = 0;

    Ref<DataObjective> owner;
};

/// Succeeds when it has counted to `maxCount`.
class CountingDataObjectiveTracker : public DataObjectiveTracker {
public:
    static void Describe(Type<CountingDataObjectiveTracker>& type);

    int MaxCount() const override { return maxCount; }
    /// `add` may be negative. The last progress is reported after the ending.
    virtual void Count(int add);

protected:
    void InitInternal() override { count = 0; }

    int maxCount = 0;
    int count = 0;
};

/// An objective with nothing to tap: its tracker watches the shift's events.
class DataObjective : public BaseObjective {
public:
    static void Describe(Type<DataObjective>& type);

    void StartObjective(const Ref<Level>& level) override;
    int MaxCount() const override { return tracker->MaxCount(); }
    void Initialize() override;
    void End(bool success) override;
    void SanityCheck() override;

    int delayBeforeStart = 0;  ///< Milliseconds of scaled time.
    Ref<DataObjectiveTracker> tracker;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine InitializeAfterDelay();
};
