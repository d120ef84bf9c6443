/*
 * Turns game events into calls of the virtual Enforce, through which each subclass corrects a
 * camera or a canvas scaler. A loaded level and a location that starts loading pass on the
 * location's own setting, while pop-ups matter only if they ask for the correction. A saved debug
 * switch reaches the listening enforcers through a shared callback list.
 */
#include "platform/ratio/ratio_enforcer.h"

#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/layout/screen_helpers.h"
#include "framework/services/windows/popup_base_window.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/location.h"
#include "platform/ratio/application_parameters.h"

namespace {

PlayerData::ProfileBool enforceRatio("ENFORCE_RATIO", false);
// Shared by the enforcers and separate from the game's event system, so OnDestroy has to remove
// its listener here as well as unregister from the events.
CallbackList<> cheated;

}  // namespace

void RatioEnforcer::Describe(Type<RatioEnforcer>& type) {
    type.Field("applyWhenEnable", &RatioEnforcer::applyWhenEnable);
    AddCheat(type, CheatCategory::Perf, "ToggleRatio", &ToggleRatio)
        .LabelFrom("DisplayEnforceRatio", &DisplayEnforceRatio);
}
REGISTER_TYPE(RatioEnforcer);

// `maxRatio` is filled in whatever the result, so a caller that gets false can compute its
// correction from it. A screen exactly at the limit needs none.
bool RatioEnforcer::NoCorrectionNeeded(float& maxRatio) {
    maxRatio = ApplicationParameters::Instance()->maxRatio;
    return maxRatio >= ScreenHelpers::GetRealScreenRatio();
}

void RatioEnforcer::ToggleRatio() {
    // The new value must be stored before the callbacks run, because OnCheated reads it back.
    enforceRatio.SetValue(!enforceRatio.Value());
    cheated.Invoke();
}

std::string RatioEnforcer::DisplayEnforceRatio() {
    return "RATIO :" +
           (enforceRatio.Value() ? StringExtensions::InRed("FORCED") : StringExtensions::InBlue("FREE"));
}

void RatioEnforcer::OnEnable() {
    if (applyWhenEnable) {
        Enforce(true);
    }
}

void RatioEnforcer::OnStart() {
    cheated.AddListener({this, &RatioEnforcer::OnCheated});
    const auto events = GameEventSystem::Context(this);
    events->levelLoaded.AddListener({this, &RatioEnforcer::OnLevelLoaded});
    events->startingLocationLoad.AddListener({this, &RatioEnforcer::OnLocationLoad});
    events->onOpenPopup.AddListener({this, &RatioEnforcer::OnOpenPopup});
    events->onClosedPopup.AddListener({this, &RatioEnforcer::OnClosedPopup});
}

void RatioEnforcer::OnDestroy() {
    cheated.RemoveListener({this, &RatioEnforcer::OnCheated});
    GameEventSystem::UnregisterFromAllEvents(this);
}

void RatioEnforcer::OnCheated() {
    Enforce(enforceRatio.Value());
}

void RatioEnforcer::OnLevelLoaded(const Ref<Level>& level) {
    OnLocationLoad(level->location());
}

void RatioEnforcer::OnLocationLoad(const Ref<Location>& location) {
    Enforce(location->enforceScreenRatio);
}

void RatioEnforcer::OnOpenPopup(const Ref<PopupBaseWindow>& window) {
    if (window->enforceScreenRatio) {
        Enforce(true);
    }
}

void RatioEnforcer::OnClosedPopup(const Ref<PopupBaseWindow>& window) {
    if (window->enforceScreenRatio) {
        Enforce(!lastEnforce);
    }
}

REGISTER_TYPE(CameraEnableForRatioEnforcer);

void CameraEnableForRatioEnforcer::Enforce(bool enforce) {
    RatioEnforcer::Enforce(enforce);
    // Lifting skips the ratio test and switches the camera off on any screen. Enforcing switches
    // it on only when the screen is too wide, and otherwise leaves it as it was.
    if (float maxRatio = 0; !enforce || !NoCorrectionNeeded(maxRatio)) {
        Find<Camera>()->SetEnabled(enforce);
    }
}

REGISTER_TYPE(CameraRectRatioEnforcer);

void CameraRectRatioEnforcer::Enforce(bool enforce) {
    RatioEnforcer::Enforce(enforce);
    if (!enforce) {
        // Restores the full screen without testing the ratio, so the view also recovers if the
        // window was narrowed while the correction was active.
        Find<Camera>()->viewport = {0, 0, 1, 1};
    } else if (float maxRatio = 0; !NoCorrectionNeeded(maxRatio)) {
        // The viewport is in fractions of the screen. With a limit of 2.0 and a screen of 2.5, the
        // width is 0.8 and the left edge 0.1, which leaves equal strips of 0.1 on both sides.
        const float width = maxRatio / ScreenHelpers::GetRealScreenRatio();
        Find<Camera>()->viewport = {(1 - width) / 2, 0, width, 1};
    }
}

void UIScalerRatioEnforcer::Describe(Type<UIScalerRatioEnforcer>& type) {
    type.Field("maxRatio", &UIScalerRatioEnforcer::maxRatio);
    type.Field("enforcedWidthOrHeight", &UIScalerRatioEnforcer::enforcedWidthOrHeight);
    type.Field("freeWidthOrHeight", &UIScalerRatioEnforcer::freeWidthOrHeight);
}
REGISTER_TYPE(UIScalerRatioEnforcer);

void UIScalerRatioEnforcer::Enforce(bool enforce) {
    RatioEnforcer::Enforce(enforce);
    if (!enforce) {
        // `maxRatio` in this method is the component's own field, not the one in
        // ApplicationParameters. On a screen wider than it, enforcing leaves the current match
        // untouched.
        Find<CanvasScaler>()->match = freeWidthOrHeight;
    } else if (ScreenHelpers::GetRealScreenRatio() <= maxRatio) {
        Find<CanvasScaler>()->match = enforcedWidthOrHeight;
    }
}
