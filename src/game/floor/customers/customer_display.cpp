// The part of Customer that shows things: highlights, balloons and luggage.

#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/ui_helper.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/characters/balloons/service_balloon.h"
#include "game/characters/balloons/station_balloon.h"
#include "game/characters/character.h"
#include "game/characters/character_parameters.h"
#include "game/characters/space/plane_proj_helper.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/station_states.h"
#include "game/floor/luggage/luggage.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/guidance/materials/customer_material_controller.h"

namespace {

// Luggage without a RetractableHandle among its children is left as it is.
void SetHandleRetracted(const Transform& luggage, bool retracted) {
    if (const Ref<RetractableHandle> handle = luggage.FindInChildren<RetractableHandle>()) {
        handle->SetRetracted(retracted);
    }
}

}  // namespace

// Goes from the last controller to the first and passes over empty entries, so `act` gets a
// reference that it need not test. The template is defined in this source file, so the calls that
// instantiate it belong here too.
template <class F>
void Customer::ForEachMaterialControler(F act) {
    for (auto controler = materialControlers.rbegin(); controler != materialControlers.rend(); ++controler) {
        if (*controler) {
            act(**controler);
        }
    }
}

// The event goes out last, so its listeners find `handUp` already true and both blinks started.
// The voice pack is optional: without one the selection is silent.
void Customer::OnSelected() {
    handUp = true;
    HighlightBlink();
    BlinkOutline();
    if (const Ref<CharacterVoicePack>& voice = GetCharacter()->voicePack) {
        GetCharacter()->PlaySFX(voice->customerSelected);
    }
    GameEventSystem::Events().customerSelected.Invoke(this);
}

// Undoes OnSelected in the same order, again with the event last, so listeners see `handUp` false.
void Customer::OnDeselected() {
    handUp = false;
    StopHighlightBlink();
    StopBlinkOutline();
    GameEventSystem::Events().customerDeselected.Invoke(this);
}

void Customer::OnPointerEnter() {
    const GameParameters& game = *GameParameters::Instance();
    if (IsAskingForStation()) {
        ForEachMaterialControler([&](auto& it) {
            it.FadeInEmission(game.materialHighlightEmission, game.materialHighlightFadeSpeed);
        });
    }
}

void Customer::OnPointerExit() {
    const GameParameters& game = *GameParameters::Instance();
    // Hands over the same emission and speed as OnPointerEnter, so the glow fades out by the
    // values with which it faded in.
    if (IsAskingForStation()) {
        ForEachMaterialControler([&](auto& it) {
            it.FadeOutEmission(game.materialHighlightEmission, game.materialHighlightFadeSpeed);
        });
    }
}

void Customer::BlinkOutline() {
    ForEachMaterialControler([](auto& it) { it.BlinkOutline(); });
}

void Customer::StopBlinkOutline() {
    ForEachMaterialControler([](auto& it) { it.StopBlinkOutline(); });
}

void Customer::HighlightBlink() {
    ForEachMaterialControler([](auto& it) { it.HighlightBlink(); });
}

void Customer::StopHighlightBlink() {
    ForEachMaterialControler([](auto& it) { it.StopHighlightBlink(); });
}

void Customer::HighlightFade() {
    ForEachMaterialControler([](auto& it) { it.FadeInEmission(); });
}

void Customer::StopHighlightFade() {
    ForEachMaterialControler([](auto& it) { it.FadeOutEmission(); });
}

void Customer::StopAllHighlights() {
    ForEachMaterialControler([](auto& it) { it.StopHighlight(); });
}

void Customer::CreateStationBalloon(const Ref<StationParameters>& stationParameters) {
    const auto balloon = BalloonManager::Instance()->CreateStationBalloon(
        GetCharacter()->GetBalloonAnchorPosition(), stationParameters);
    // The balloon gets its way back to this customer before the character takes it over.
    balloon->customer = this;
    GetCharacter()->SetBalloon(balloon);
}

void Customer::CreateServiceBalloon(const Ref<Service>& service) {
    const auto balloon = BalloonManager::Instance()->CreateServiceBalloon(
        GetCharacter()->GetBalloonAnchorPosition(), service, GetServicesCountOnCurrentStation());
    balloon->customer = this;
    GetCharacter()->SetBalloon(balloon);
}

void Customer::DisplayMistake() {
    // GetBalloon may hold a station balloon instead. The cast then comes back empty and no mistake
    // is shown.
    if (const Ref<ServiceBalloon> balloon = GetCharacter()->GetBalloon().As<ServiceBalloon>()) {
        balloon->DisplayMistake();
    }
}

// The canvas has to come first, because its transform becomes the parent of the copy.
// DisplayOverheadTemplate casts the result to its T unchecked, so what is returned must be of the
// type of `source`.
Ref<Component> Customer::DisplayOverhead(const Ref<Component>& source, const TypeInfo& type,
                                         Ref<Canvas>& canvas) {
    canvas = PlaneProjHelper::AddBalloonCanvas(GetCharacter()->GetBalloonAnchorPosition(), true);
    canvas->SetName(type.Name() + "Canvas");
    return UI_Helper::PopUITemplateWithAnchors(source, canvas->GetTransform());
}

void Customer::SetLuggage(const Ref<Luggage>& luggage) {
    // The flag is raised by the test itself, so a null luggage also uses up the one call:
    // LuggageHasBeenSet is then true while GetLuggage is null.
    if (std::exchange(_luggageSet, true)) {
        throw std::logic_error(Name() + " has already been given a luggage");
    }
    _luggage = luggage;
    if (luggage) {
        // `_luggage` keeps what was given, while `luggageTransform` follows the instance put in
        // the right hand. The other luggage methods move, hand over or destroy only the instance.
        luggageTransform = luggage->InstantiateForGameIn3D(GetCharacter()->rightHand)->GetTransform();
    }
}

void Customer::ChangeLuggageParent(const Ref<Transform>& parent, int frameDelay) {
    // Does nothing without a parent, without luggage in the customer's keeping, or when it already
    // hangs there.
    if (parent && luggageTransform && luggageTransform->Parent() != parent) {
        if (frameDelay <= 0) {
            luggageTransform->SetParent(parent, Keep::Local);
        } else {
            StartRoutine(RoutineSetLuggageParentDelay(parent, frameDelay));
        }
    }
}

// `parent` is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time it resumes.
Routine Customer::RoutineSetLuggageParentDelay(Ref<Transform> parent, int frameDelay) {
    for (int frame = 0; frame < frameDelay; ++frame) {
        co_await EndOfFrame();
    }
    // With the default delay of 0 this takes the immediate branch, and the checks run anew.
    // Luggage deposited or dropped during the wait is therefore left alone. A delay of 2 gets here
    // after two ends of frame.
    ChangeLuggageParent(parent);
}

Ref<Transform> Customer::DepositLuggage(const Ref<Transform>& newParent) {
    // The member is cleared at once, so a later drop or change of parent no longer touches luggage
    // that has been handed over. The caller gets the transform, or null if there was none, and can
    // give it back through PickupLuggage.
    const Ref<Transform> luggage = std::exchange(luggageTransform, {});
    if (luggage) {
        luggage->SetParent(newParent, Keep::Local);
        SetHandleRetracted(*luggage, true);
    }
    return luggage;
}

void Customer::PickupLuggage(const Ref<Transform>& luggage) {
    // Must be set before ChangeLuggageParent, which works on this member. A null argument just
    // leaves the customer without luggage.
    luggageTransform = luggage;
    if (luggage) {
        ChangeLuggageParent(GetCharacter()->rightHand);
        SetHandleRetracted(*luggage, false);
    }
}

void Customer::OnDropLuggage(const Ref<Customer>& customer) {
    // The event names the customer concerned, so all others ignore it. The member is emptied
    // before its owner, the whole object and not just the transform, is destroyed.
    if (customer == this && luggageTransform) {
        Destroy(std::exchange(luggageTransform, {})->Owner());
    }
}
