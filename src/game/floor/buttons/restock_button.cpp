/*
 * Offers the hero a refill of other buttons and can also run it directly. A tap raises
 * restockClicked, by which stocked item buttons raise their prediction; the refill itself is in
 * the restock object, which must know this button as its parent.
 */
#include "game/floor/buttons/restock_button.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/services/service_result.h"

void RestockButton::Describe(Type<RestockButton>& type) {
    type.Field("movingSpriteColor", &RestockButton::movingSpriteColor);
    type.Field("movingSpriteTransitionDuration", &RestockButton::movingSpriteTransitionDuration);
    type.Field("restock", &RestockButton::restock);
    type.Method("DeliveryRestock", &RestockButton::DeliveryRestock);
}
REGISTER_TYPE(RestockButton);

std::shared_ptr<ServiceResult> RestockButton::result() const {
    return restock;
}

void RestockButton::OnEnable() {
    // Must precede the base call, which would otherwise subscribe this button to restocks as a
    // receiver.
    hasStock = false;
    if (restock) {
        // Item buttons read the parent for the start, colour and duration of the flying sprite.
        restock->parentButton = this;
    }
    ItemButtonWithResult::OnEnable();
}

void RestockButton::SanityCheck() {
    ItemButtonWithResult::SanityCheck();
    if (!restock) {
        LogError("RestockButton " + Name() + " has no restock.");
    }
    // The sprite's flight has to be shorter than the work; an equal duration is reported too.
    if (movingSpriteTransitionDuration >= workAnimation.duration) {
        LogError("RestockButton " + Name() +
                 ": movingSpriteTransitionDuration should be less than workDuration");
    }
}

void RestockButton::OnClicked() {
    ItemButtonWithResult::OnClicked();
    GameEventSystem::Events().restockClicked.Invoke(this);
}

GameButton::Orders RestockButton::CreateStateParams() {
    return WorkOrder<HeroRestockStateParam>(this);
}

bool RestockButton::CanHeroWorkOnButton(const Ref<Hero>&) {
    // With every item full there is nothing for the hero to do, and without a restock the answer
    // is also no.
    return restock && restock->AnyItemNeedsRestocking();
}

void RestockButton::DeliveryRestock() {
    if (restock) {
        // Set here as well, so that a restock assigned after OnEnable still has its parent before
        // it executes.
        restock->parentButton = this;
        restock->Execute();
    }
}
