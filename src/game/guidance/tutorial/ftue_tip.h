#pragma once

#include "framework/core/events/event_payloads.h"
#include "game/guidance/tips/tip_definition.h"
#include "game/guidance/tutorial/parameter_provider.h"

class Condition;
class FTUE_Action;
class Level;

/// A step of the first-time tutorial: when the event named in content passes its condition, its actions run
/// one after another, over frames and scene loads. Being seen does not finish it: an action marks it done.
class FTUETip : public TipDefinition, public IParameterProvider {
public:
    using ActionList = std::vector<Ref<FTUE_Action>>;

    static void Describe(Type<FTUETip>& type);

    /// Holds back every action list that is not unpausable, before its next action.
    static inline bool pause = false;

    /// Raises why it could not be bound, or says nothing.
    std::optional<std::string> BindingProblem() const;
    /// The handler that the event named `eventName` needs; empty for an unknown event.
    std::string HandlerName() const;

    void ExecuteCloseActions();
    void Seen() override;
    /// The inputs that its steps took away come back.
    void Abandoned() override;
    void MarkAsDone() { SetDone(true); }
    /// Every opening of its pop-up goes through here, so that a run knows whether it asked for one.
    template <class Target>
    void OpenOn(Target& target) {
        ++openingsAsked;
        RequestOpenOn(target);
    }

    CallbackList<Ref<FTUETip>> OnSeen;
    std::string eventName;
    Ref<Condition> condition;
    ActionList actions;
    ActionList closeActions;

protected:
    void InternalInit(EventHolder& events) override;
    Ref<Object> GetObject(const TypeInfo& wanted) const override;

private:
    void RegisterToEvent(EventHolder& events);
    void OnVoidEvent();
    void OnInt32Event(int payload);
    void OnSingleEvent(float payload);
    void OnStringEvent(std::string payload);
    void OnIUpgradableEvent(Ref<IUpgradable> payload);
    void OnStepEvent(std::shared_ptr<CompoundRecipeStep> payload);
    void OnScriptableEvent(Ref<Asset> payload);
    void OnComponentEvent(Ref<Component> payload);
    void CheckExecute(Value payload);
    Routine Execute(ActionList list, bool closing);

    bool unPausable = false;
    bool debug = false;
    int repeat = 0;  ///< Extra runs; below zero, without end.
    int _repeat = 0;
    Value param;
    int openingsAsked = 0;  ///< Ever, by its runs.
};
