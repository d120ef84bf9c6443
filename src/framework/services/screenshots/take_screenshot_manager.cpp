/*
 * Takes a screenshot into one file in the cache folder, loads it back into a texture for rawImage,
 * and shares the file on request. TakeScreenshot and ShareScreenshot each start a routine, and the
 * two meet only through the file at screenShotPathSB, whose presence means that a shot is ready.
 * OnEnable sets that path and the texture, so it has to run before either.
 */
#include "framework/services/screenshots/take_screenshot_manager.h"

#include <fstream>

#include "engine/data/describe.h"
#include "engine/device/device.h"
#include "engine/device/share_sheet.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "framework/services/buttons/setup_render_texture.h"
#include "framework/services/layout/screen_helpers.h"

namespace {

// 22 looks, 0.1 seconds apart, make about 2.2 seconds before sharing gives up.
constexpr int kLooksBeforeSharing = 22;
constexpr float kSecondsBetweenLooks = 0.1f;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(active);
    }
}

}  // namespace

void TakeScreenshotManager::Describe(Type<TakeScreenshotManager>& type) {
    type.Field("captureMode", &TakeScreenshotManager::captureMode);
    type.Field("setupRenderTexture", &TakeScreenshotManager::setupRenderTexture);
    type.Field("objectsToHide", &TakeScreenshotManager::objectsToHide);
    type.Field("screenshotWaterMarks", &TakeScreenshotManager::screenshotWaterMarks);
    type.Field("rawImage", &TakeScreenshotManager::rawImage);
    type.Field("screenshotSAspectRatioFitter", &TakeScreenshotManager::screenshotSAspectRatioFitter);
    type.Field("waitDelay", &TakeScreenshotManager::waitDelay);
    type.Field("OnScreenshotWillBeTaken", &TakeScreenshotManager::OnScreenshotWillBeTaken);
    type.Field("OnScreenshotHasBeenTaken", &TakeScreenshotManager::OnScreenshotHasBeenTaken);
    type.Field("OnScreenshotSaved", &TakeScreenshotManager::OnScreenshotSaved);
    type.Field("screenshotName", &TakeScreenshotManager::screenshotName);
    type.Method("TakeScreenshot", &TakeScreenshotManager::TakeScreenshot);
    type.Method("ShareScreenshot", &TakeScreenshotManager::ShareScreenshot);
}
REGISTER_TYPE(TakeScreenshotManager);
REGISTER_ENUM(TakeScreenshotManager::eCaptureMode, screen, camera);

void TakeScreenshotManager::OnEnable() {
    screenShotPathSB = Device::CacheFolder() / screenshotName;
    if (screenshotSAspectRatioFitter) {
        screenshotSAspectRatioFitter->SetRatio(ScreenHelpers::GetRealScreenRatio());
    }
    _texture2D = Texture::FromBitmap(Bitmap(Screen::Size()));
}

void TakeScreenshotManager::SetObjectsVisibility(bool visible) {
    SetAllActive(objectsToHide, visible);
}

void TakeScreenshotManager::SetWatermarksVisibility(bool visible) {
    SetAllActive(screenshotWaterMarks, visible);
}

// With the error code overload a failing lookup counts as no file, instead of throwing into the
// routines that poll this.
bool TakeScreenshotManager::FileExists() const {
    std::error_code unreachable;
    return std::filesystem::is_regular_file(screenShotPathSB, unreachable);
}

void TakeScreenshotManager::TakeScreenshot() {
    StartRoutine(TakeAndSaveScreenshot());
}

// The objects go before waitDelay and the watermarks come after it, just ahead of the shot. Both
// are switched back before OnScreenshotHasBeenTaken, whereas OnScreenshotSaved waits until the
// picture has been read back, and is not sent if no file turned up.
Routine TakeScreenshotManager::TakeAndSaveScreenshot() {
    // A file found later is taken for the new shot, by WaitForFile and by a share asked for
    // meanwhile, so the old one has to go first.
    DeleteOldScreenshot();
    LogInfo(screenShotPathSB.string());
    OnScreenshotWillBeTaken.Invoke();
    SetObjectsVisibility(false);
    co_await Seconds(waitDelay);

    SetWatermarksVisibility(true);
    co_await EndOfFrame();
    co_await CaptureToFile();
    SetObjectsVisibility(true);
    SetWatermarksVisibility(false);
    OnScreenshotHasBeenTaken.Invoke();

    co_await WaitForFile();
    // WaitForFile returns in the same way on success and on timeout; this look tells them apart.
    if (!FileExists()) {
        LogInfo("file not exist after trying to take a screenshot");
        co_return;
    }
    _byteData.assign(
        std::istreambuf_iterator<char>(std::ifstream(screenShotPathSB, std::ios::binary).rdbuf()), {});
    co_await CreateSprite();
    OnScreenshotSaved.Invoke();
}

void TakeScreenshotManager::DeleteOldScreenshot() const {
    if (FileExists()) {
        LogInfo("Delete old screenshot");
        std::filesystem::remove(screenShotPathSB);
    }
}

Routine TakeScreenshotManager::CaptureToFile() {
    if (CaptureModeIsCamera()) {
        co_await SaveRenderTextureScreenshotRoutine(screenShotPathSB, setupRenderTexture->GetRenderTexture());
    } else {
        // A failed save does not end the routine, so the hidden objects still come back; the
        // missing file is noticed later.
        Guarded(this, "Saving a screenshot", [&] { Graphics::Capture().SavePng(screenShotPathSB); });
    }
    co_await EndOfFrame();
}

// Path and texture are taken by value, because a routine can run on after its caller's own
// variables are gone.
Routine TakeScreenshotManager::SaveRenderTextureScreenshotRoutine(std::filesystem::path path,
                                                                  Ref<RenderTexture> texture) {
    Guarded(nullptr, "Saving a screenshot", [&] { texture->Pixels().SavePng(path); });
    co_await NextFrame();
}

// With _waitTime at 4 and a start at 10, it looks once a frame and gives up on the first failed
// look past 14. A file that is there already costs no wait.
Routine TakeScreenshotManager::WaitForFile() {
    _time = Time::Now() + _waitTime;
    while (!FileExists()) {
        if (Time::Now() > _time) {
            LogInfo("too much time to create a screenshot");
            co_return;
        }
        co_await EndOfFrame();
    }
}

Routine TakeScreenshotManager::CreateSprite() {
    LogInfo("creating sprite");
    _texture2D->SetPixels(Bitmap::Decode(_byteData));
    rawImage->texture = _texture2D;
    co_await NextFrame();
}

// A call during a running share, including its wait for the file, is dropped and not queued.
void TakeScreenshotManager::ShareScreenshot() {
    if (_isSharing()) {
        LogInfo("Sharing processing...");
        return;
    }
    sharing = StartRoutine(NativeSharingRoutine());
}

Routine TakeScreenshotManager::NativeSharingRoutine() {
    for (int look = 0; look < kLooksBeforeSharing; ++look) {
        if (FileExists()) {
            LogInfo(Format("File {} created. sharing", screenShotPathSB.string()));
            ShareSheet::Share(screenShotPathSB, "image/png");
            co_await NextFrame();
            co_return;
        }
        co_await Seconds(kSecondsBetweenLooks);
    }
    LogError("screen shot file not created. abort.");
}
