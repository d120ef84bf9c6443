#pragma once

#include "game/flow/levels/level.h"

class CustomerConstraint;
class LevelCustomerList;

/// A shift with customers, or a challenge. Durations are milliseconds of level time.
class CustomerLevel : public CutsceneLevel {
public:
    static void Describe(Type<CustomerLevel>& type);

    void ChangeResult(const LevelResult& result, int& totalStars, int& totalDiamond) const override;
    void Finish() override;
    bool IsChallenge() const override { return isChallenge; }
    /// At the current difficulty.
    int GetDuration() const override;
    std::shared_ptr<EventWait> GetWaitForLevelEnd(EventHolder& events) override;
    void NewLevel() override;
    std::string Description() const override { return objectiveDescription; }
    GameEvent<>* GetEndOfGamePlayEvent() const override;
    std::vector<const TypeInfo*> GetDefaultLevelSteps() const override;

    bool CanCallNextCustomer() const { return canCallNextCustomer && HasAnyCustomer(); }
    bool HasAnyCustomer() const { return !CustomerOrderList().empty(); }
    /// That of the loaded scenes; empty without one.
    const std::vector<std::shared_ptr<CustomerParameters>>& CustomerOrderList() const;
    Ref<LevelCustomerList> CustomerListHolder() const;
    Ref<CustomerConstraint> GetLevelConstraints() const;

    /// The level's own value, or else that of the game parameters.
    int TimeChunkForBonus() const;
    int TimeBonusMessageDisplayPeriod() const;
    int BonusForEachTimeChunk() const;
    int LastClientMessageDelay() const;

    int GetStarsCount() const { return static_cast<int>(_starScore.size()); }
    int GetStarsScore(int index) const { return _starScore.at(index); }
    void SetStarScore(int index, int value) { _starScore.at(index) = value; }
    int GetMaxBarScore() const;

    bool starsBlockedByObjectives = false;
    bool freezeCustomersMood = false;
    bool freezeCustomersMoodExpression = false;
    int numberOfObjectives = 1;
    std::string objectiveDescription;  ///< A text key.
    bool isChallenge = false;
    bool hideTray = false;
    int traySize = 3;
    bool showShop = true;  ///< Not read: the shop step goes by the game parameters.
    bool canCallNextCustomer = true;
    int cantCallIfCustomerCountIsGreater = 0;

private:
    static constexpr int kInherited = -1;

    int timeChunkForBonus = kInherited;
    int timeBonusMessageDisplayPeriod = kInherited;
    int bonusForEachTimeChunk = kInherited;
    int lastClientMessageDelay = kInherited;
    std::vector<int> _starScore{100, 200, 300};  ///< Ascending.
    bool overrideBarMaxScore = false;
    int barMaxScoreOverrideValue = 0;
    int serviceDuration = 300000;
    mutable Ref<LevelCustomerList> _customerListHolder;
};
