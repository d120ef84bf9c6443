/*
 * Checks how cameras, canvases and the window adapt to the screen's shape. The fixture writes its
 * own ratio table before anything reads it, and the tests then resize the window or send the
 * game's events and let time pass where the change is noticed by polling.
 */
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/popup_base_window.h"
#include "game/flow/levels/location.h"
#include "platform/ratio/application_parameters.h"
#include "platform/ratio/camera_group.h"
#include "support/engine_test.h"

namespace {

class RatioTest : public EngineTest {
protected:
    // The window's ratio is 2400 / 1080, about 2.22, which is above the maximum of 2, so
    // enforcement has something to cut.
    RatioTest() {
        WriteContent("Parameters/ApplicationParameters.asset.json", R"({"$class": "ApplicationParameters",
            "maxRatio": 2, "supportedRatios": [{"width": 2, "height": 1, "cameraZoom": 5},
                                               {"width": 1, "height": 1, "cameraZoom": 8}]})");
        Screen::SetWindowSize({2400, 1080});
    }
};

TEST_F(RatioTest, TheCamerasFollowTheScreenAndEveryZoom) {
    // 1.5 lies exactly midway between the two entries, and the tie goes to 2:1, the first in the
    // list.
    EXPECT_EQ(ApplicationParameters::Instance()->NearestRatio(1.5f).cameraZoom, 5);
    LoadObjects(R"([{"name": "View", "tag": "MainCamera", "position": [0, 0, -14],
        "components": {"Camera": {}, "PlaneProj": {}, "CameraGroup": {"cameras": ["."]}, "ScreenRatio": {}}}])");
    const Ref<Camera> camera = Named<Camera>("View");
    const Ref<CameraGroup> group = Named<CameraGroup>("View");
    // The factor divides the table's size: 2 gives 2.5 and 0.5 gives 10. Ending on 1 leaves the
    // plain size for the checks below.
    for (const float factor : {2.f, 0.5f, 1.f}) {
        group->SetZoom(factor);
        EXPECT_EQ(camera->orthographicSize, 5 / factor);
    }
    group->SetZoom(0);
    EXPECT_TRUE(TakeError("Trying to set orthographic size to zero"));

    int changes = 0;
    GameEventSystem::Events().ratioChanged.Observe([&] { ++changes; });
    GameEventSystem::Events().levelLoaded.Invoke({});
    // Five pixels move the ratio only from 2.222 to 2.227. Together with the level load this makes
    // one notice, not two.
    Screen::SetWindowSize({2405, 1080});
    RunSeconds(0.4f);
    EXPECT_EQ(changes, 1);
    // 1200 / 1080 is about 1.11, nearest to 1:1, so the camera takes size 8.
    Screen::SetWindowSize({1200, 1080});
    RunSeconds(0.32f);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(camera->orthographicSize, 8);
}

TEST_F(RatioTest, EnforcersApplyForALocationAndLiftWhenAnEnforcingPopUpCloses) {
    LoadObjects(R"([{"name": "Middle", "components": {"Camera": {}, "CameraRectRatioEnforcer": {}}},
        {"name": "Sides", "components": {"Camera": {"enabled": false}, "CameraEnableForRatioEnforcer": {}}},
        {"name": "Menu", "rect": {}, "components": {"CanvasScaler": {}, "UIScalerRatioEnforcer": {"maxRatio": 3}}},
        {"name": "Window", "active": false, "components": {"PopupBaseWindow": {"enforceScreenRatio": true}}}])");
    RunFrames();
    const Ref<Location> location = Assets::Create<Location>();
    location->enforceScreenRatio = true;
    GameEventSystem::Events().startingLocationLoad.Invoke(location);
    // The allowed width is 2 * 1080 = 2160 of 2400 pixels, or 0.9, and the remaining 0.1 is split
    // into 0.05 on each side.
    EXPECT_NEAR(Named<Camera>("Middle")->viewport.x, 0.05, 1e-5);
    EXPECT_NEAR(Named<Camera>("Middle")->viewport.width, 0.9, 1e-5);
    EXPECT_TRUE(Named<Camera>("Sides")->IsEnabled());
    EXPECT_EQ(Named<CanvasScaler>("Menu")->match, 0);

    // The window is never opened; the closing event with its enforceScreenRatio flag is enough to
    // lift the enforcement.
    GameEventSystem::Events().onClosedPopup.Invoke(Named<PopupBaseWindow>("Window"));
    EXPECT_EQ(Named<Camera>("Middle")->viewport.width, 1);
    EXPECT_FALSE(Named<Camera>("Sides")->IsEnabled());
    EXPECT_EQ(Named<CanvasScaler>("Menu")->match, 1);
}

// Here the window itself shrinks: the height stays and the width becomes 1080 * 2.
TEST_F(RatioTest, ATooWideScreenIsNarrowed) {
    LoadObjects(R"([{"components": {"ScreenMaxRatio": {}}}])");
    RunFrames();
    EXPECT_EQ(Screen::Size(), Vector2Int(2160, 1080));
}

}  // namespace
