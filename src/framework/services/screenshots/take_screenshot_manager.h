#pragma once

#include <filesystem>

#include "framework/core/prelude.h"

namespace engine {
class AspectFitter;
class RenderTexture;
class Texture;
class TextureImage;
}  // namespace engine

class SetupRenderTexture;

/// Saves a picture of the screen, or of one camera's view, shows it, and shares the file.
class TakeScreenshotManager : public Component {
public:
    enum class eCaptureMode { screen, camera };

    static void Describe(Type<TakeScreenshotManager>& type);
    /// A file that cannot be written is a logged error.
    static Routine SaveRenderTextureScreenshotRoutine(std::filesystem::path path, Ref<RenderTexture> texture);

    void TakeScreenshot();
    /// Waits about two seconds for a screenshot that is not there yet.
    void ShareScreenshot();
    bool CaptureModeIsCamera() const { return captureMode == eCaptureMode::camera; }
    void SetObjectsVisibility(bool visible);
    void SetWatermarksVisibility(bool visible);

    CallbackList<> OnScreenshotWillBeTaken;
    CallbackList<> OnScreenshotHasBeenTaken;
    CallbackList<> OnScreenshotSaved;

protected:
    void OnEnable() override;

private:
    Routine TakeAndSaveScreenshot();
    void DeleteOldScreenshot() const;
    Routine CaptureToFile();
    Routine WaitForFile();
    Routine CreateSprite();
    Routine NativeSharingRoutine();
    bool FileExists() const;
    bool _isSharing() const { return sharing.IsRunning(); }

    eCaptureMode captureMode = eCaptureMode::screen;
    Ref<SetupRenderTexture> setupRenderTexture;
    std::vector<Ref<SceneObject>> objectsToHide;
    std::vector<Ref<SceneObject>> screenshotWaterMarks;
    Ref<TextureImage> rawImage;
    Ref<AspectFitter> screenshotSAspectRatioFitter;
    float waitDelay = 0;  ///< Seconds of game time from the hiding to the shot.
    float _waitTime = 4;  ///< Seconds of game time for the file to appear.
    double _time = 0;     ///< When those are over.
    std::string _byteData;
    RoutineHandle sharing;
    std::string screenshotName = "screenshot.png";
    Ref<Texture> _texture2D;
    std::filesystem::path screenShotPathSB;
};
