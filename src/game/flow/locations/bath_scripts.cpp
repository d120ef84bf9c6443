/*
 * Two scene components that act on what they find at runtime. One listens for the outro between
 * enable and disable, then destroys the owners of the persistent customers; the other strips a
 * statue of its visibility component and activates it.
 */
#include "game/flow/locations/bath_scripts.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/levels/level_visibility.h"

// A bare declaration is enough here: the class only names a type for the search, and the results
// are handled as plain components.
class PersistentCustomer;

REGISTER_TYPE(Bath_DespawnPersistentCustomers);

void Bath_DespawnPersistentCustomers::OnEnable() {
    GameEventSystem::Events().outroStarted.AddListener(
        {this, &Bath_DespawnPersistentCustomers::OnOutroStarted}, this);
}

void Bath_DespawnPersistentCustomers::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void Bath_DespawnPersistentCustomers::OnOutroStarted() {
    // The search runs when the outro starts, so customers who appeared after this component was
    // enabled are included.
    for (const Ref<Component>& customer : FindAllOfType(TypeOf<PersistentCustomer>())) {
        Destroy(customer->Owner());
    }
}

void Bath_Medusa_Statue::Describe(Type<Bath_Medusa_Statue>& type) {
    type.Field("statue", &Bath_Medusa_Statue::statue);
}
REGISTER_TYPE(Bath_Medusa_Statue);

void Bath_Medusa_Statue::OnEnable() {
    // At once, or its creation on the line below would hide the statue again.
    DestroyNow(statue->Find<LevelVisibility>());
    statue->SetActive(true);
}
