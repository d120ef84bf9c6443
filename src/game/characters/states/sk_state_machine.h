#pragma once

#include <map>

#include "framework/core/containers/base_param.h"

template <class T>
class SKStateMachine;

/// A state of an `SKStateMachine`. One object serves for every entry, so `begin` resets what it needs.
template <class T>
class SKState : public Tracked {
public:
    virtual void onInitialized() {}
    virtual void begin() {}
    /// Before each update; the place to change state.
    virtual void reason() {}
    virtual void update(float dt) = 0;
    virtual void DoUpdate(float dt) { update(dt); }
    virtual void end() {}
    virtual bool IsInteruptible() const { return false; }
    /// The key under which a machine knows it.
    virtual const TypeInfo& GetStateType() const { return TypeOf(typeid(*this)); }
    virtual std::string ToString() const { return TypeOf(typeid(*this)).Name(); }

    /// `baseParam` as a `P`; null if it is none.
    template <class P>
    std::shared_ptr<P> ParamAs() const {
        return std::dynamic_pointer_cast<P>(baseParam);
    }

    std::shared_ptr<BaseParam> baseParam;  ///< Of the last entry that had one.

protected:
    Ref<SKStateMachine<T>> _machine;
    Ref<T> _context;

private:
    friend class SKStateMachine<T>;
};

/// A state that runs routines on its context, a component. It is not updated while one of them runs, and
/// they end with it.
template <class T>
class SKComponentState : public SKState<T> {
public:
    void DoUpdate(float dt) override {
        if (ShouldUpdate()) {
            this->update(dt);
        }
    }

    void end() override { StopAllRoutines(); }
    virtual bool ShouldUpdate() { return std::ranges::none_of(runningRoutines, &RoutineHandle::IsRunning); }

    RoutineHandle StartRoutine(Routine routine) {
        const int stopsBefore = stopCount;
        const RoutineHandle handle = this->_context->StartRoutine(std::move(routine));
        runningRoutines.push_back(handle);
        // It left the state before its first wait, when it was not yet on the list.
        if (stopCount != stopsBefore) {
            handle.Stop();
        }
        std::erase_if(runningRoutines, [](const RoutineHandle& known) { return !known.IsRunning(); });
        return handle;
    }

    void StopRoutine(const RoutineHandle& handle) {
        handle.Stop();
        std::erase(runningRoutines, RoutineHandle(handle));
    }

    void StopAllRoutines() {
        ++stopCount;
        for (const RoutineHandle& handle : std::exchange(runningRoutines, {})) {
            handle.Stop();
        }
    }

protected:
    std::vector<RoutineHandle> runningRoutines;

private:
    int stopCount = 0;
};

/// Runs one state at a time for a context. A state may change the state, or drop the machine, from inside any
/// of its calls: code after such a call must not assume that its state is still the current one.
template <class T>
class SKStateMachine : public Tracked {
public:
    using State = std::shared_ptr<SKState<T>>;

    explicit SKStateMachine(Ref<T> context, State initialState = nullptr) : _context(std::move(context)) {
        if (initialState) {
            addState(initialState);
            _currentState = initialState;
            initialState->begin();
        }
    }

    void addState(const State& state) {
        state->_machine = this;
        state->_context = _context;
        state->onInitialized();
        _states[&state->GetStateType()] = state;
    }

    template <class S>
    bool HasState() const {
        return _states.contains(&TypeOf<S>());
    }

    /// Ends and begins again even if that state is the current one. Returns the state that is current after
    /// it all. A state that was never added is an error, and changes nothing.
    State changeState(std::shared_ptr<BaseParam> param) {
        const TypeInfo& type = param->StateType();
        return Enter(type, std::move(param));
    }

    /// Does nothing if `R` is current. The state keeps the parameter of its last entry.
    template <class R>
    std::shared_ptr<R> changeState() {
        const bool isCurrent = _currentState && &_currentState->GetStateType() == &TypeOf<R>();
        return std::dynamic_pointer_cast<R>(isCurrent ? _currentState : Enter(TypeOf<R>(), nullptr));
    }

    void update(float dt) {
        const auto held = weak_from_this().lock();
        elapsedTimeInState += dt;
        if (const State state = _currentState) {
            state->reason();
        }
        if (const State state = _currentState) {
            state->DoUpdate(dt);
        }
    }

    /// Null before the first change, unless it had an initial state.
    State currentState() const { return _currentState; }

    void Destroy() {
        const auto held = weak_from_this().lock();
        if (const State state = _currentState) {
            state->end();
        }
        _states.clear();
        previousState = nullptr;
        _currentState = nullptr;
    }

    CallbackList<> onStateChanged;
    State previousState;
    float elapsedTimeInState = 0;  ///< Seconds of `update`.

private:
    State Enter(const TypeInfo& type, std::shared_ptr<BaseParam> param) {
        const auto held = weak_from_this().lock();
        const auto known = _states.find(&type);
        if (known == _states.end()) {
            LogError(Format("{} has no state {}", _context->DebugPath(), type.Name()));
            return _currentState;
        }
        const State next = known->second;
        if (const State left = _currentState) {
            left->end();
        }
        previousState = std::exchange(_currentState, next);
        if (param) {
            next->baseParam = param;
        }
        next->begin();
        elapsedTimeInState = 0;
        onStateChanged.Invoke();
        return _currentState;
    }

    Ref<T> _context;
    std::map<const TypeInfo*, State> _states;
    State _currentState;
};
