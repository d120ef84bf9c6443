/*
 * Binds a tutorial tip to the event named in its content and runs its action lists as routines.
 * The event's payload type picks a handler by name, and the handlers all lead to CheckExecute,
 * which stores the payload, asks the condition and starts the actions. Being seen starts the close
 * actions, tells the tracker and then the OnSeen listeners. The stored payload, the repeat counter
 * and the count of openings belong to the tip and are shared by its runs.
 */
#include "game/guidance/tutorial/ftue_tip.h"

#include "engine/data/describe.h"
#include "framework/core/events/event_holder_helper.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/levels/level.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/tips/tips_tracker.h"
#include "game/guidance/tutorial/condition.h"
#include "game/guidance/tutorial/ftue_actions.h"
#include "game/guidance/tutorial/tutorial_routines.h"

void FTUETip::Describe(Type<FTUETip>& type) {
    type.Field("eventName", &FTUETip::eventName);
    type.Field("unPausable", &FTUETip::unPausable);
    type.Field("condition", &FTUETip::condition);
    type.Field("actions", &FTUETip::actions);
    type.Field("closeActions", &FTUETip::closeActions);
    type.Field("debug", &FTUETip::debug);
    type.Field("repeat", &FTUETip::repeat);
    type.Method("OnVoidEvent", &FTUETip::OnVoidEvent);
    type.Method("OnInt32Event", &FTUETip::OnInt32Event);
    type.Method("OnSingleEvent", &FTUETip::OnSingleEvent);
    type.Method("OnStringEvent", &FTUETip::OnStringEvent);
    type.Method("OnIUpgradableEvent", &FTUETip::OnIUpgradableEvent);
    type.Method("OnStepEvent", &FTUETip::OnStepEvent);
    type.Method("OnScriptableEvent", &FTUETip::OnScriptableEvent);
    type.Method("OnComponentEvent", &FTUETip::OnComponentEvent);
}
REGISTER_TYPE(FTUETip);

// Asset and Component payloads of whatever subtype share one handler each. Others go by type name,
// so a payload type named Int32 needs "OnInt32Event", which must be registered as a method in
// Describe.
std::string FTUETip::HandlerName() const {
    const ValueType* payload = EventHolderHelper::GetEventPayloadType(eventName);
    if (!payload) {
        return "";
    }
    if (payload->kind == ValueType::Kind::Reference && payload->type->IsA<Asset>()) {
        return "OnScriptableEvent";
    }
    if (payload->kind == ValueType::Kind::Reference && payload->type->IsA<Component>()) {
        return "OnComponentEvent";
    }
    return "On" + payload->Name() + "Event";
}

std::optional<std::string> FTUETip::BindingProblem() const {
    const std::string handler = HandlerName();
    if (handler.empty()) {
        return Format("There is no event {} for the scripted tip {}", eventName, Name());
    }
    // A handler found by name is not enough: its parameters must also fit those of the event.
    const MethodInfo* method = TypeOf(typeid(*this)).FindMethod(handler);
    if (!method ||
        !EventHolderHelper::IsCompatible(*method, EventHolderHelper::GetEventParameters(eventName))) {
        return Format("There is no handler {} for the event {} of the scripted tip {}", handler, eventName,
                      Name());
    }
    return std::nullopt;
}

void FTUETip::InternalInit(EventHolder& events) {
    // Throws when the event cannot be bound, before the counter is set. `_repeat` is the working
    // copy, so each arming starts again from the content's `repeat`.
    RegisterToEvent(events);
    _repeat = repeat;
}

void FTUETip::RegisterToEvent(EventHolder& /*events*/) {
    if (const std::optional<std::string> problem = BindingProblem()) {
        throw std::invalid_argument(*problem);
    }
    GameEventSystem::Instance().Register(eventName, this, TypeOf(typeid(*this)).FindMethod(HandlerName()));
}

void FTUETip::OnVoidEvent() {
    // An empty value replaces the payload of an earlier event.
    CheckExecute({});
}
void FTUETip::OnInt32Event(int payload) {
    CheckExecute(payload);
}
void FTUETip::OnSingleEvent(float payload) {
    CheckExecute(payload);
}
void FTUETip::OnStringEvent(std::string payload) {
    CheckExecute(std::move(payload));
}
void FTUETip::OnIUpgradableEvent(Ref<IUpgradable> payload) {
    CheckExecute(payload);
}
void FTUETip::OnStepEvent(std::shared_ptr<CompoundRecipeStep> payload) {
    CheckExecute(std::move(payload));
}
void FTUETip::OnScriptableEvent(Ref<Asset> payload) {
    CheckExecute(payload);
}
void FTUETip::OnComponentEvent(Ref<Component> payload) {
    CheckExecute(payload);
}

Ref<Object> FTUETip::GetObject(const TypeInfo& wanted) const {
    auto& held = const_cast<Value&>(param);
    if (const RefBase* reference = held.Reference()) {
        // Checks the type of the object itself, so a payload of a derived class also answers a
        // request for its base.
        if (auto* object = dynamic_cast<Object*>(reference->Target());
            object && TypeOf(typeid(*object)).IsA(wanted)) {
            return Ref<Object>(object);
        }
    }
    // Only a request for Level itself falls back to the scheduler, and only after the payload did
    // not fit.
    if (&wanted == &TypeOf<Level>() && LevelScheduler::Instance()) {
        return LevelScheduler::CurrentLevel();
    }
    return {};
}

void FTUETip::CheckExecute(Value payload) {
    if (debug) {
        LogInfo("CheckExecute " + Name());
    }
    // Stored before the condition is asked, because the condition reads it through this tip.
    param = std::move(payload);
    // A step marked done stays armed until the next arming, which leaves it out: what is already taught in
    // this one is told by its condition.
    if (condition && !condition->Evaluate(*this)) {
        return;
    }
    // With `repeat` 2, the first run leaves the tip registered and its closing counts down to 1,
    // the second's to 0, and the third unregisters here before it starts.
    if (_repeat == 0) {
        Unregister();
    }
    TutorialRoutines::Start(Execute(actions, false));
}

// The list is a copy, so it stays valid while the routine is suspended over many frames.
Routine FTUETip::Execute(ActionList list, bool closing) {
    co_await NextFrame();
    const int openingsBefore = openingsAsked;
    // The switches of this run that took inputs away, and are still to give them back.
    std::vector<Ref<FTUE_InputsActivation>> switchedOff;
    bool endedEarly = false;
    // A step that looked for something to light and found nothing: no seen will come for it either.
    bool foundNoTarget = false;
    for (const Ref<FTUE_Action>& action : list) {
        // Checked before each action, so a pause does not interrupt one that is already running.
        while (!unPausable && pause) {
            co_await NextFrame();
        }
        if (!action) {
            LogError("null action in " + Name() + "." + (closing ? "closeActions" : "actions"));
            endedEarly = true;
            break;
        }
        bool failed = false;
        const int openingsBeforeAction = openingsAsked;
        try {
            // An exception ends this list only, and still reaches the giving back of inputs below.
            co_await action->Execute(this);
        } catch (const std::exception& error) {
            LogError(error.what());
            failed = true;
        }
        if (failed) {
            endedEarly = true;
            break;
        }
        // This test must come first: an input switch is an FTUE_ActionWithOnSeen too and opens
        // nothing, so the branch below would take it for a step without a target.
        if (const Ref<FTUE_InputsActivation> inputs = action.As<FTUE_InputsActivation>()) {
            if (inputs->TakesInputsAway()) {
                switchedOff.push_back(inputs);
            } else {
                switchedOff.clear();
            }
        } else if (action.As<FTUE_ActionWithOnSeen>() && openingsAsked == openingsBeforeAction) {
            foundNoTarget = true;
        }
    }
    // Without a pop-up there will be no seen to bring the inputs back; nor after a list that broke off. A run
    // that meant to light something and lit nothing gives back even what it took away for good, or the shift
    // would go on with no input at all.
    const bool opened = openingsAsked > openingsBefore;
    // If the count went from 4 to 5, the seen will reverse the temporary switches. If it stayed at
    // 4 after a step without a target, even a plain Off is reversed; with no such step, only the
    // temporary ones are.
    for (const Ref<FTUE_InputsActivation>& inputs : switchedOff) {
        if (endedEarly || !opened) {
            inputs->GiveBack(endedEarly || (foundNoTarget && !opened));
        }
    }
}

// Also called when a told story ends, so that counts down a repeat just as a seen does. A negative
// counter is left alone and never runs out.
void FTUETip::ExecuteCloseActions() {
    if (!closeActions.empty()) {
        TutorialRoutines::Start(Execute(closeActions, true));
    }
    if (_repeat == 0) {
        Unregister();
    } else if (_repeat > 0) {
        --_repeat;
    }
}

void FTUETip::Abandoned() {
    // The waiting list is static, so this gives back the inputs held for other tips as well.
    FTUE_InputsActivation::GiveBackAll();
}

void FTUETip::Seen() {
    // Execute waits a frame before its first action, so the OnSeen listeners called below act
    // before the close actions do.
    ExecuteCloseActions();
    if (myTracker) {
        myTracker->Seen();
    }
    OnSeen.Invoke(this);
}
