/*
 * Takes screenshots of a tiny scene and checks the pixels, the files, the callbacks and what is
 * visible afterwards. Load() builds the scene and subscribes to the manager; a test then starts a
 * shot or a share and advances time, because waiting, capturing, saving and sharing spread over
 * several frames. The last test builds its own canvas and checks the captured backdrop instead.
 */
#include "engine/device/device.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "framework/services/screenshots/capture_and_display.h"
#include "framework/services/screenshots/take_screenshot_manager.h"
#include "support/engine_test.h"

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

/// A red screen of 80 x 40 with a white button on its left and a green watermark on its top right.
class ScreenshotTest : public EngineTest {
protected:
    // `mode` is spliced into the JSON as the capture mode. The button starts visible and the
    // watermark hidden, the reverse of what a shot shows, so both the switch and its undoing can
    // be seen.
    void Load(std::string_view mode) {
        Device::SetDataFolder(folder);
        Screen::SetWindowSize({80, 40});
        LoadObjects(R"([
            {"name": "Lens", "components": {"Camera": {"background": "#0000FF"}}},
            {"name": "View", "rect": {"size": [16, 8]},
             "components": {"TextureImage": {}, "SetupRenderTexture": {"rawImage": ".", "renderingCamera": "Lens"}}},
            {"name": "Result", "rect": {}, "components": {"TextureImage": {}, "AspectFitter": {}}},
            {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "Image": {"color": "#FF0000"}}, "children": [
                {"name": "Button", "rect": {"anchor": "left", "size": [20, 40]}, "components": {"Image": {}}},
                {"name": "Mark", "active": false, "rect": {"anchor": "top-right", "size": [20, 20]},
                 "components": {"Image": {"color": "#00FF00"}}}]},
            {"name": "Manager", "components": {"TakeScreenshotManager": {
                "objectsToHide": ["Button"], "screenshotWaterMarks": ["Mark"], "rawImage": "Result", "waitDelay": 0.2,
                "screenshotSAspectRatioFitter": "Result", "setupRenderTexture": "View", "captureMode": ")" +
                    std::string(mode) + "\"}}}]");
        manager = Named<TakeScreenshotManager>("Manager");
        manager->OnScreenshotWillBeTaken.AddListener([this] { heard += "will "; });
        manager->OnScreenshotHasBeenTaken.AddListener([this] { heard += "taken "; });
        manager->OnScreenshotSaved.AddListener([this] { heard += "saved"; });
    }

    static const Bitmap& Result() { return Named<TextureImage>("Result")->texture->Pixels(); }

    Ref<TakeScreenshotManager> manager;
    std::string heard;
};

TEST_F(ScreenshotTest, TheShotHasTheWatermarkButNoButtonsAndReplacesTheOldOne) {
    Load("screen");
    WriteContent("cache/screenshot.png", "old");
    manager->TakeScreenshot();
    // The old file goes as soon as a shot is asked for, so a later check for the file cannot
    // mistake it for the new one.
    EXPECT_FALSE(std::filesystem::exists(folder / "cache/screenshot.png"));
    // The wait is 0.2 s: at 0.15 s only the first callback has come, and by 0.35 s all three.
    RunSeconds(0.15f);
    EXPECT_EQ(heard, "will ");
    RunSeconds(0.2f);
    EXPECT_EQ(heard, "will taken saved");
    // This point lies under the button, so red shows that it was hidden.
    EXPECT_EQ(Result().At(10, 20), kRed);
    // y counts up from the bottom, so 30 lies within the mark's 20 to 40.
    EXPECT_EQ(Result().At(70, 30), kGreen);
    EXPECT_TRUE(FindObject("Button"));
    EXPECT_FALSE(FindObject("Mark"));
    EXPECT_EQ(Named<AspectFitter>("Result")->Ratio(), 2);
}

TEST_F(ScreenshotTest, InCameraModeItIsTheRenderedView) {
    Load("camera");
    manager->TakeScreenshot();
    RunSeconds(0.4f);
    // The size of the view, not of the 80 x 40 window; the colour is the camera's background.
    EXPECT_EQ(Result().size, Vector2Int(16, 8));
    EXPECT_EQ(Result().At(8, 4), kBlue);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenTimesOutWithTheScreenRestored) {
    // With a file where the folder belongs, the screenshot cannot be written.
    WriteContent("cache", "a file in the folder's place");
    Load("screen");
    manager->TakeScreenshot();
    RunSeconds(4.1f);
    EXPECT_TRUE(TakeError("cannot write"));
    EXPECT_TRUE(FindObject("Button"));
    // At 4.1 s the manager is still waiting for the file, and by 4.4 s it has given up. The button
    // is back well before that, and no "saved" follows.
    EXPECT_FALSE(Logged("too much time"));
    RunSeconds(0.3f);
    EXPECT_TRUE(Logged("too much time to create a screenshot"));
    EXPECT_TRUE(Logged("file not exist after trying to take a screenshot"));
    EXPECT_EQ(heard, "will taken ");
}

TEST_F(ScreenshotTest, SharingWaitsForTheFileOneShareAtATime) {
    Load("screen");
    manager->ShareScreenshot();
    // No shot was taken, so the share waits for a file. It is still quiet at 2.15 s and reports
    // the failure by 2.25 s.
    RunSeconds(2.15f);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    RunSeconds(0.1f);
    EXPECT_TRUE(TakeError("screen shot file not created. abort."));

    // One that is cut short must not block the next.
    manager->ShareScreenshot();
    // Switching the object off cuts the running share short. The share after it is accepted, and
    // only the one on top of that is turned away.
    manager->Owner()->SetActive(false);
    manager->Owner()->SetActive(true);
    manager->ShareScreenshot();
    EXPECT_FALSE(Logged("Sharing processing..."));
    manager->ShareScreenshot();
    EXPECT_TRUE(Logged("Sharing processing..."));

    // The share still waiting picks up this shot. There is one copy, since the extra request was
    // refused.
    manager->TakeScreenshot();
    RunSeconds(1);
    EXPECT_TRUE(std::filesystem::exists(folder / "shared/screenshot.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "shared/screenshot-2.png"));
    manager->ShareScreenshot();
    // The file already exists, so this share finishes within the call, and it takes a new name
    // rather than overwrite the first copy.
    EXPECT_TRUE(std::filesystem::exists(folder / "shared/screenshot-2.png"));
}

TEST_F(ScreenshotTest, TheBackdropIsTheScreenThroughBothMaterialsOnTop) {
    Screen::SetWindowSize({80, 40});
    LoadObjects(R"([{"name": "Canvas", "rect": {}, "components": {"Canvas": {}}, "children": [
        {"name": "Backdrop", "rect": "fill", "components": {"Image": {"enabled": false}, "CaptureAndDisplay": {
            "targetImage": ".", "applyForCapture": {"_Color": "#FFFF00"}, "applyForDisplay": {"_Color": "#00FFFF"}}}},
        {"name": "Wall", "rect": "fill", "components": {"Image": {}}}]}])");
    // White through yellow and then cyan leaves only green. The wall is drawn after the backdrop's
    // place in the canvas, so green also shows that the backdrop was brought to the top. The
    // second toggle takes it away, and the white wall returns.
    for (Color32 expected : {kGreen, Color32{255, 255, 255, 255}, kGreen}) {
        CaptureAndDisplay::ToggleBlur();
        RunFrames(3);
        EXPECT_EQ(Graphics::Capture().At(40, 20), expected);
    }
}

}  // namespace
