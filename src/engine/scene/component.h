#pragma once

#include "engine/core/action.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_element.h"

namespace engine {

/// A behaviour or property of a scene object. An exception in a callback is logged and ends only that call.
class Component : public SceneElement {
public:
    static void Describe(Type<Component>& type);

    const std::string& Name() const override;
    void SetName(std::string newName) override;

    bool IsEnabled() const { return componentState.enabled; }
    void SetEnabled(bool value);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return componentState.running; }

    /// Runs `routine` to its first real wait. It ends when this component is destroyed or its object is
    /// deactivated, but not when the component is disabled. On an inactive object nothing happens.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `seconds` of scaled time, at the earliest in the next frame, even if the object
    /// is inactive by then. It is dropped when this component is destroyed.
    void CallLater(float seconds, Action<> action);
    void CancelCalls();

protected:
    /// After its data is read or copied, even when inactive, and also in a template.
    virtual void OnLoaded() {}
    /// When its object is first active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update or fixed step.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it was created. References to it, and to all that is destroyed with it, still work.
    virtual void OnDestroy() {}

    /// The immediate-mode debug GUI may be used here.
    virtual void OnDebugGui() {}

    /// Changes of the hierarchy, told only while active and enabled. `OnParentChanged` is also called for a
    /// change further up, and `OnChildrenChanged` for a new order.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnRectChanged() {}

    /// Notices of the application, told to every created component on an active object.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

    void Dismantle() override;

private:
    friend class World;

    struct {
        bool enabled = true;
        bool created = false;
        bool running = false;
        bool started = false;
        size_t runningSlot = 0;
        size_t indexSlot = 0;
        std::vector<RoutineHandle> routines;
    } componentState;
};

}  // namespace engine
