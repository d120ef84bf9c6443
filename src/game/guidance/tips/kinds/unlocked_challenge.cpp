/*
 * Waits for the world map to load and, if the earlier tip is done by then, asks to open on the day
 * button of the unlocked level.
 */
#include "game/guidance/tips/kinds/unlocked_challenge.h"

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/levels/location.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"

void UnlockedChallenge::Describe(Type<UnlockedChallenge>& type) {
    type.Field("waitForTip", &UnlockedChallenge::waitForTip);
    type.Field("worldMap", &UnlockedChallenge::worldMap);
    type.Field("unlockedLevel", &UnlockedChallenge::unlockedLevel);
}
REGISTER_TYPE(UnlockedChallenge);

void UnlockedChallenge::InternalInit(EventHolder& events) {
    events.finishedLocationLoad.AddListener({this, &UnlockedChallenge::OnLocationLoaded});
}

void UnlockedChallenge::OnLocationLoaded(Ref<Location> location) {
    // An unset waitForTip keeps the tip from ever asking, just as an unfinished one does.
    if (!location || location != worldMap || !waitForTip || !waitForTip->Done()) {
        return;
    }
    // Without a button for the level nothing is requested, and the listener stays for the next
    // load.
    if (const Ref<WorldMapDayButton_UI> button = WorldMapDayButton_UI::GetButtonForLevel(unlockedLevel)) {
        RequestOpenOn(*button->GetRect());
    }
}
