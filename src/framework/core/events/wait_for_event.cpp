#include "framework/core/events/wait_for_event.h"

EventWait::~EventWait() {
    // With no context of its own: a routine may be freed while another's is open.
    if (myEvent) {
        myEvent->System().Unregister(*myEvent, listener, myContext);
    }
}

void EventWait::Dispose() {
    if (myEvent) {
        const auto open = myEvent->System().Context(myContext);
        myEvent->System().Unregister(*myEvent, listener, myContext);
    }
}
