/*
 * Answers for the opening what every level must answer, mostly with nothing: no event ends it and
 * none is raised at the end of its gameplay.
 */
#pragma once

#include "game/flow/levels/level.h"

/// The game's opening.
class IntroCutsceneLevel : public CutsceneLevel {
public:
    static void Describe(Type<IntroCutsceneLevel>& type);

    // Leaves both totals as they are.
    void ChangeResult(const LevelResult&, int&, int&) const override {}
    void Finish() override;
    int GetDuration() const override { return kDuration; }
    std::shared_ptr<EventWait> GetWaitForLevelEnd(EventHolder&) override { return nullptr; }
    void NewLevel() override;
    std::string Description() const override { return description; }
    GameEvent<>* GetEndOfGamePlayEvent() const override { return nullptr; }
    std::vector<const TypeInfo*> GetDefaultLevelSteps() const override;

private:
    // Ten seconds, which the difficulty does not scale, unlike a CustomerLevel's duration.
    static constexpr int kDuration = 10000;

    std::string description;
};
