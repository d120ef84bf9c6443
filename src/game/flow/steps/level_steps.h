#pragma once

#include "framework/core/events/event_payloads.h"
#include "game/flow/steps/level_step.h"

class CustomerLevel;
class EventHolder;
class EventWait;
class WaitForAllClientExited;
class WaitForNextClient;

/// Asks the director for a cinematic and waits for its end.
class PlayCineLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;

protected:
    virtual eCinematicToPlay ToPlay() const = 0;
    virtual std::shared_ptr<EventWait> WaitFor(EventHolder& events) = 0;
    virtual bool ShouldPlay() const = 0;

    std::shared_ptr<EventWait> WaitForIntro(EventHolder& events);
    std::shared_ptr<EventWait> WaitForOutro(EventHolder& events);
};

class PlayIntroLevelStep : public PlayCineLevelStep {
protected:
    eCinematicToPlay ToPlay() const override { return eCinematicToPlay::intro; }
    std::shared_ptr<EventWait> WaitFor(EventHolder& events) override { return WaitForIntro(events); }
    bool ShouldPlay() const override { return true; }
};

/// Also reports the level's end to the publisher. A shift without a star has no outro.
class PlayOutroLevelStep : public PlayCineLevelStep {
protected:
    eCinematicToPlay ToPlay() const override { return eCinematicToPlay::outro; }
    std::shared_ptr<EventWait> WaitFor(EventHolder& events) override { return WaitForOutro(events); }
    bool ShouldPlay() const override;
};

/// Opens the upgrade shop, if the game has one, until the player leaves it.
class ShowShopLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
};

class StartShiftLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
};

/// Lets the level's customers in, each at its time, and then pays the bonus for finishing early.
class ServeCustomersLevelStep : public LevelStep {
public:
    static bool AnyRemainingClients();

    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
    bool IsGamePlay() const override { return true; }

private:
    Ref<CustomerLevel> customerLevel;
    /// Kept beyond the step's turn, because it goes on answering early calls.
    std::shared_ptr<WaitForNextClient> nextClient;
};

class WaitForAllCustomersExitLevelStep : public LevelStepWithResources {
public:
    void Allocate(const Ref<LevelScheduler>& scheduler, const Ref<Level>& level) override;
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
    bool IsGamePlay() const override { return true; }

private:
    std::shared_ptr<WaitForAllClientExited> waitForAllClientExited;
};

/// A breath of level time.
class DelayLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
    bool IsGamePlay() const override { return true; }
};

class EndOfGameplayLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
};

/// Shows the result until the player goes on.
class ResultScreenLevelStep : public LevelStepWithResources {
public:
    void Allocate(const Ref<LevelScheduler>& scheduler, const Ref<Level>& level) override;
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
    void Dispose() override { waitForLevelEnd = nullptr; }

private:
    std::shared_ptr<EventWait> waitForLevelEnd;  ///< Only in a challenge.
};

class CloseLoadingScreenLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
};

/// Lasts until a customer level's duration is over.
class WaitForTimeLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
    bool IsGamePlay() const override { return true; }
};

class WaitForEver : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
};

/// The publisher's promotion, if there is one, and then the credits.
class CreditsLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;

private:
    bool promotionComplete = false;
    bool showingCredits = false;
};

/// Goes from the game's intro to the first level, or to the map if the intro has been played before.
class GameIntroFinishedLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
};

class HideCreateCustomerButtonLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
    bool IsGamePlay() const override { return true; }
};

class PlayInterrogationLevelStep : public LevelStep {
public:
    Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) override;
    bool IsGamePlay() const override { return true; }
};
