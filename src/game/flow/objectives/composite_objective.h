#pragma once

#include "game/flow/objectives/base_objective.h"
#include "game/flow/objectives/sub_objective.h"

class CustomerLevel;

/// A chain of objectives. A milestone among them is a mission: it waits for a star, is announced, and holds
/// the level clock while it runs. The chain itself ends only by failing.
class CompositeObjective : public BaseObjective {
public:
    using SubObjective = ::SubObjective;

    static void Describe(Type<CompositeObjective>& type);

    void StartObjective(const Ref<Level>& startedLevel) override;
    int MaxCount() const override { return static_cast<int>(subObjectives.size()); }
    Ref<CustomerLevel> level();
    /// The first milestone that has not been completed; empty after the last.
    Ref<BaseObjective> CurrentMilestone() const;

    static void WinAllObjectives();

    std::vector<SubObjective> objectivesToComplete;  ///< The milestones.
    int progress = 0;                                ///< How many of them are completed.
    std::vector<SubObjective> subObjectives;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GetObjectivesToComplete();
    Routine ScheduleObjectives(Ref<Level> startedLevel);
    Routine AnnounceMission(int index);
    Routine RunToItsEnd(Ref<BaseObjective> objective, Ref<Level> startedLevel);
    Routine CompleteMission(int index);

    Ref<CustomerLevel> _level;
};
