#pragma once

#include <deque>

#include "framework/core/components/qxf_component.h"
#include "game/characters/states/sk_state_machine.h"

namespace engine {
class AnimatorController;
}

class BaseObjective;
class Character;
class CharacterState;
class ICharacterDestination;
class MoveToParam;
class Station;

/// Decides what a figure does: it has a state machine and a queue of orders for it. When enabled, a subclass
/// calls `EnableTick`, `CreateMachine`, `AddState` for each of its states, and `NewQueue`.
class CharacterBehaviour : public QXFComponent {
public:
    using StateMachine = SKStateMachine<CharacterBehaviour>;
    using Param = std::shared_ptr<BaseParam>;

    static void Describe(Type<CharacterBehaviour>& type);
    static void ToggleShowAnimStates() { showAnimStates = !showAnimStates; }

    /// The one on its object; without one, empty and an error.
    const Ref<Character>& GetCharacter();
    /// Empty while it is disabled.
    Ref<StateMachine> Machine() const { return _machine.get(); }
    /// Null when there is none.
    std::shared_ptr<CharacterState> CurrentState() const;
    /// Null when there is no current state.
    const TypeInfo* GetCurrentStateType() const;
    /// By the state's key, so every kind of walk but a cinematic one is a `MoveToState`.
    template <class S>
    bool IsInState() const {
        return GetCurrentStateType() == &TypeOf<S>();
    }
    /// Seconds.
    float GetTimeInCurrentState() const { return Machine()->elapsedTimeInState; }

    /// Whether its clock runs while a mission stops the level's.
    virtual bool UpdatesInMission() const { return false; }
    /// Once a frame, from the `Character`: updates the machine with the figure's own clock.
    virtual void Tick() = 0;
    /// World units a second.
    virtual float Speed() const { return speed; }
    virtual void SetSpeed(float value) { speed = value; }
    /// A state calls it when it is done.
    virtual void OnActionFinished() = 0;
    /// Empty for that of the body type.
    virtual Ref<AnimatorController> GetDefaultAnimatorController() = 0;
    /// A speed of 0 or less keeps the last one.
    virtual void CinematicMoveTo(Vector3 /*worldPosition*/, float /*speed*/) {}

    void NewQueue();
    int StateQueueCount() const { return static_cast<int>(_stateQueue->size()); }
    /// These three throw when there is no such entry.
    Param Peek() const { return ElementAt(0); }
    Param ElementAt(int index) const { return _stateQueue->at(index); }
    Param Dequeue();
    virtual void EnqueueStateParam(Param param);
    void EnqueueStateParams(const std::vector<Param>& params);
    virtual std::shared_ptr<MoveToParam> EnqueueCharacterDestination(Ref<ICharacterDestination> destination);
    void ClearStateQueue() { _stateQueue->clear(); }
    void ClearAndSaveStateQueue();
    /// The saved queue becomes the queue itself, and is not a copy of it.
    void RestoreQueue(Ref<BaseObjective> objective);
    /// Drops the queue's head, and puts `param` in its place if that is a walk.
    void StockMoveParam(Param param);

    template <class S>
    void AddState() {
        if (!_machine->HasState<S>()) {
            _machine->addState(std::make_shared<S>());
        }
    }
    void EnableTick();

    void SetLookAt(Vector3 point, bool instant);
    void SetLookAtCamera(bool instant);
    void OrientForNextStation();
    void OffsetLookAt(float angleDegree, std::string_view forAnim);

    Ref<Station> currentStation;  ///< Where it is, or is walking to.

protected:
    void OnDisable() override;
    void OnDebugGui() override;
    void CreateMachine(StateMachine::State initialState = nullptr);

    float speed = 4;  ///< World units a second, before any bonus.
    std::shared_ptr<StateMachine> _machine;
    std::shared_ptr<std::deque<Param>> _stateQueue =
        std::make_shared<std::deque<Param>>();  ///< Oldest first.

private:
    static inline bool showAnimStates = false;

    Ref<Character> _character;
    std::shared_ptr<std::deque<Param>> _stateQueueCopy;
    bool hasQueue = false;
};
