#pragma once

#include "framework/services/splash/splash_screen_parameters.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class VideoPlayer;
}  // namespace engine

/// Plays the logos and videos before the game, then runs `LoadFirstScene` once.
class SplashscreenManager : public QXFComponent {
public:
    static void Describe(Type<SplashscreenManager>& type);

    void StartDisplayingSplashes();
    Ref<Image> CreateImage(const Ref<Sprite>& sprite, std::string name, bool fullscreen);

    bool disableSDKs = false;

protected:
    void OnUpdate() override;
    virtual Routine LoadFirstScene() { return {}; }

    Ref<Canvas> _canvas;

private:
    void PrepareVideo(const std::string& video);
    void DestroyVideoCamera();
    Routine DisplaySplashes();
    Routine DisplayVideo(std::string video);
    Routine DisplayImage(SplashScreenParameters::Splash splash);

    Ref<VideoPlayer> _currentVideoPlayer;
    float _waitTime = 20;  ///< Scaled seconds that a video may take to get ready.
    std::vector<Ref<VideoPlayer>> _videoPlayers;
    Ref<Image> bgImage;
    Ref<Camera> videoCamera;
    bool skipped = false;  ///< Also set when the sequence has ended by itself.
};
