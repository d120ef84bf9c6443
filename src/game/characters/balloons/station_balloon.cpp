/*
 * Shows the balloon sprite of a station kind and passes clicks and hovering on for its customer.
 * InitWithStationParameters sets the sprite and makes the balloon pointable; customer is assigned
 * separately, and without it hovering is ignored and a click is only logged.
 */
#include "game/characters/balloons/station_balloon.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"

void StationBalloon::Describe(Type<StationBalloon>& type) {
    type.Field("stationImage", &StationBalloon::stationImage);
    type.Method("OnClic", &StationBalloon::OnClic);
    type.Method("OnPointerEnter", &StationBalloon::OnPointerEnter);
    type.Method("OnPointerExit", &StationBalloon::OnPointerExit);
}
REGISTER_TYPE(StationBalloon);

void StationBalloon::ChangeBalloonDisplayedSprite(Ref<Sprite> sprite) {
    stationImage->SetSprite(std::move(sprite));
}

void StationBalloon::OnClic() {
    if (customer) {
        GameEventSystem::Events().stationBalloonClicked.Invoke(customer);
    } else {
        LogError("Station balloon was clicked but it has no customer");
    }
}

void StationBalloon::InitWithStationParameters(const Ref<StationParameters>& parameters) {
    ChangeBalloonDisplayedSprite(parameters->balloonSprite);
    ActivatePointable();
}

void StationBalloon::Hover(bool entering) {
    if (!customer) {
        return;
    }
    // A guest who ran out of patience has left its station, and its balloon is closing as it walks out.
    const Ref<Station> station = customer->currentStation;
    if (!station) {
        return;
    }
    // The customer gets the hover when it is asking for a station while its current one is
    // occupied; otherwise the station does. Entering and leaving share this choice, so both reach
    // the same object as long as that state holds.
    if (station->IsOccupied() && customer->IsAskingForStation()) {
        entering ? customer->OnPointerEnter() : customer->OnPointerExit();
    } else {
        entering ? station->OnPointerEnter() : station->OnPointerExit();
    }
}
