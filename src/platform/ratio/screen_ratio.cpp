/*
 * Polls the screen's ratio once a level has loaded and, when it changes noticeably, adapts the
 * game to the nearest supported ratio. A change can replace the game bar, then resizes the
 * cameras, sets up the projection again and finally tells listeners. A separate component limits
 * the window's width once, at its start.
 */
#include "platform/ratio/screen_ratio.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/layout/screen_helpers.h"
#include "framework/services/windows/popup_manager.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/hud/game_bar_ui.h"
#include "game/flow/levels/intro_cutscene_level.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "platform/ratio/camera_group.h"

namespace {

constexpr float kSmallestChange = 0.01f;

}  // namespace

REGISTER_TYPE(ScreenRatio);

void ScreenRatio::OnCreate() {
    GameEventSystem::Events().levelLoaded.AddListener({this, &ScreenRatio::OnLevelLoaded}, this);
}

Routine ScreenRatio::Init() {
    screenRatio = ScreenHelpers::GetRealScreenRatio();
    return {};
}

void ScreenRatio::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

Routine ScreenRatio::Poll() {
    while (true) {
        screenRatio = ScreenHelpers::GetRealScreenRatio();
        // The previous ratio starts at -1, so the first pass counts as a change. It is updated
        // only when a change is accepted: a step from 1.780 to 1.785 is ignored, but further drift
        // to 1.795 is measured from 1.780 and passes.
        if (std::abs(previousScreenRatio - screenRatio) > kSmallestChange) {
            previousScreenRatio = screenRatio;
            OnRatioChange(ApplicationParameters::Instance()->NearestRatio(screenRatio));
        }
        co_await Seconds(updateTime);
    }
}

void ScreenRatio::OnRatioChange(const ApplicationParameters::sScreenRatio& newRatio) {
    if (newRatio.barTemplate != currentBarTemplate && LevelScheduler::Exists()) {
        SwapBar(newRatio.barTemplate);
    }
    if (!cameraGroup) {
        cameraGroup = PlaneProj::GetMainCamera()->Find<CameraGroup>();
    }
    // The cameras get their size before the projection is set up and positions are placed, and
    // `ratioChanged` comes last, so its listeners run after all of these steps.
    cameraGroup->SetOrthographicSize(newRatio.cameraZoom);
    PlaneProj::Instance()->Setup();
    PlaneProj::Instance()->SetAllPositions();
    GameEventSystem::Events().ratioChanged.Invoke();
}

void ScreenRatio::SwapBar(const Ref<GameBarUI>& barTemplate) {
    if (LevelScheduler::CurrentLevel().As<IntroCutsceneLevel>()) {
        Destroy(currentBar ? currentBar->Owner() : nullptr);
        return;
    }
    // The old bar's state is taken before it is closed, then given to its replacement. Without an
    // old bar there is nothing to hand over.
    const auto handover = currentBar ? std::optional(currentBar->HandOver()) : std::nullopt;
    if (currentBar) {
        currentBar->ForceClose();
    }
    currentBarTemplate = barTemplate;
    currentBar = PopupManager::PopWindow(barTemplate);
    if (handover && currentBar) {
        currentBar->TakeOver(*handover);
    }
}

REGISTER_TYPE(ScreenMaxRatio);

void ScreenMaxRatio::OnStart() {
    const float maxRatio = ApplicationParameters::Instance()->maxRatio;
    if (ScreenHelpers::GetRealScreenRatio() > maxRatio) {
        const int height = Screen::WindowSize().y;
        // Keeps the height and cuts the width down to a whole number. With a limit of 2.0, a
        // window of 2400 x 1000 becomes 2000 x 1000.
        const int width = TruncateToInt(maxRatio * static_cast<float>(height));
        LogInfo(Format("Forcing screen resolution to :{} x {}", width, height));
        Window::Resize({width, height});
    }
}
