/*
 * Gives a component its own calls for work that `World` does: routines, delayed calls and
 * dismantling all go there with the component as their owner. The name is that of the owning
 * object, or its own while it has none.
 */
#include "engine/scene/component.h"

#include "engine/data/describe.h"
#include "engine/scene/world.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Method("SetEnabled", &Component::SetEnabled);
}
REGISTER_TYPE(Component);

const std::string& Component::Name() const {
    return Owner() ? Owner()->Name() : Object::Name();
}

void Component::SetName(std::string newName) {
    Owner()->SetName(std::move(newName));
}

void Component::SetEnabled(bool value) {
    componentState.enabled = value;
    // Before creation only the flag changes, and `World` is not told.
    if (componentState.created) {
        World::UpdateComponent(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    World::StopRoutines(*this);
}

void Component::CallLater(float seconds, Action<> action) {
    World::CallLater(*this, seconds, std::move(action));
}

void Component::CancelCalls() {
    World::CancelCalls(*this);
}

void Component::Dismantle() {
    World::DismantleComponent(*this);
}

}  // namespace engine
