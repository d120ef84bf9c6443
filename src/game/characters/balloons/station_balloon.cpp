#include "game/characters/balloons/station_balloon.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"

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
