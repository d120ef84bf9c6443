#pragma once

#include "framework/core/events/event_payloads.h"
#include "game/characters/states/character_state.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/buttons/game_button.h"

/// What `WorkState` does for every kind of button: it asks whether the work can be done, announces its start,
/// plays it, and announces its end. The button delivers the result when it hears that.
class BaseWorkState : public CharacterState {
public:
    void update(float dt) override;
    void OnSelected() override {}
    void OnDeselected() override {}

protected:
    /// What the hero does about a button that refuses, unless a customer is on its way there.
    enum class Refusal { Mistake, DropOrder };

    void BeginWork(Ref<GameButton> button, Refusal onRefusal);
    virtual TimedAnimation& WorkAnimation() const = 0;
    virtual Routine WaitForEndOfWork();

    Ref<Hero> _hero;
    Ref<Station> workStation;  ///< The button, if it is one.

private:
    void TryToWork();
    bool IsAbleToWorkOnButton(const Ref<GameButton>& button);
    Routine DoTheWork();

    Ref<GameButton> target;
    Refusal refusal = Refusal::Mistake;
    bool waitForCustomer = false;
};

/// The hero's work at a button of kind `T`.
template <class T>
class WorkState : public BaseWorkState {
public:
    void begin() override {
        CharacterState::begin();
        myParam = ParamAs<WorkStateParam<T>>();
        BeginWork(myParam->button.template As<GameButton>(),
                  kMayBeBusy ? Refusal::DropOrder : Refusal::Mistake);
    }

protected:
    TimedAnimation& WorkAnimation() const override { return myParam->timedAnimation; }

    std::shared_ptr<WorkStateParam<T>> myParam;

private:
    static constexpr bool kMayBeBusy = std::is_same_v<T, RestockButton> || std::is_same_v<T, CookerButton> ||
                                       std::is_same_v<T, SelfCookingItemButton>;
};

/// Restocks once in each period of the animation, for as long as the restock asks.
class HeroRestockState : public WorkState<RestockButton> {
protected:
    Routine WaitForEndOfWork() override;
};

/// Holds the animation for as long as the objective's own work takes.
class WorkOnObjectiveState : public WorkState<BaseObjective> {
protected:
    Routine WaitForEndOfWork() override;
};
