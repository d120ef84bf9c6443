/*
 * Asks for a store rating when a listed level unlocks on the world map. The unlock event reaches
 * OnUnlockPlayed, which either clicks the day button at once or starts the Prompt routine. That
 * routine asks, waits for the dialog to close and may then click the button itself. A saved flag,
 * set when the player agrees, ends the asking.
 */
#include "platform/rating/rating_event.h"

#include "engine/device/device.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/windows/dialogs.h"
#include "game/flow/boot/config.h"
#include "game/frontend/pause/confirmation.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"
#include "platform/sdk/publisher_settings.h"

namespace {

constexpr float kPauseSeconds = 1;

SavedBool Rated() {
    return {"Rated", false};
}

// The flag is set when the returned action runs, so it records that the store page was requested,
// not that a rating was given. The identifier is captured by copy, so the action does not depend
// on the component that made it.
Action<> RateInStore(std::string applicationIdentifier) {
    return [applicationIdentifier] {
        Device::OpenLink(PublisherSettings::Load()->storeURL + applicationIdentifier);
        Rated().SetValue(true);
    };
}

}  // namespace

void RatingEvent::Describe(Type<RatingEvent>& type) {
    type.Field("level", &RatingEvent::level);
    type.Field("autoOpenPlay", &RatingEvent::autoOpenPlay);
    type.Field("applicationIdentifier", &RatingEvent::applicationIdentifier);
    AddCheat(type, CheatCategory::Global, "LoadPrompt", &LoadPrompt);
}
REGISTER_TYPE(RatingEvent);

void RatingEvent::OnStart() {
    if (!VRAX::Config::Instance()->disableExternalLinks) {
        GameEventSystem::Events().unlockedPlayed.AddListener({this, &RatingEvent::OnUnlockPlayed}, this);
    }
}

void RatingEvent::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Once the flag is set, the button is clicked for any level, whatever `autoOpenPlay` says. Before
// that, a level outside the list gets no response here.
void RatingEvent::OnUnlockPlayed(const Ref<WorldMapDayButton_UI>& button) {
    if (Rated().Value()) {
        button->OnButtonClicked();
    } else if (std::ranges::count(level, button->GetLevel()) > 0) {
        StartRoutine(Prompt(button));
    }
}

Routine RatingEvent::Prompt(Ref<WorldMapDayButton_UI> button) {
    co_await WorldMapDayButton_UI::CustomYield(kPauseSeconds);
    // Without a store page to send the player to, there is nothing to ask, and the day goes on as after
    // "Later".
    if (!PublisherSettings::Load()->storeURL.empty()) {
        const Confirmation question{"GUI_RatingPrompt_Title", "GUI_RatingPrompt_Content",
                                    "GUI_RatingPrompt_Later", "GUI_RatingPrompt_Rate"};
        const Ref<BasePopupDialog> dialog = question.Ask(RateInStore(applicationIdentifier));
        // A null dialog skips the wait. Either answer leads on to the steps below.
        while (dialog && dialog->IsShown()) {
            co_await NextFrame();
        }
    }
    co_await Seconds(kPauseSeconds);
    if (autoOpenPlay) {
        button->OnButtonClicked();
    }
}

void RatingEvent::LoadPrompt() {
    Confirmation{"Rating prompt", "Want to rate this game ?", "Later", "Rate"}.Ask(RateInStore(""));
}
