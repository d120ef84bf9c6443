/*
 * Describes two designer hooks by name: one destroys the object that owns it, the other invokes
 * its bound callback list. The third type is only registered, as a marker.
 */
#include "game/guidance/visuals/designer_hooks.h"

#include "engine/data/describe.h"

void AutoDestruct::Describe(Type<AutoDestruct>& type) {
    type.Field("time", &AutoDestruct::time);
    type.Method("DestroyStep", &AutoDestruct::DestroyStep);
}
REGISTER_TYPE(AutoDestruct);

void AutoDestruct::DestroyStep() {
    Destroy(Owner());
}

void SimpleEvent::Describe(Type<SimpleEvent>& type) {
    type.Field("simpleEvent", &SimpleEvent::simpleEvent);
    type.Method("Trigger", &SimpleEvent::Trigger);
}
REGISTER_TYPE(SimpleEvent);

void SimpleEvent::Trigger() {
    simpleEvent.Invoke();
}

REGISTER_TYPE(EditorHideInScene);
