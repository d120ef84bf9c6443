/*
 * Plays the splash list one entry after another and then hands over to LoadFirstScene.
 * StartDisplayingSplashes prepares the videos and a hidden background, then starts
 * DisplaySplashes, which awaits DisplayImage or DisplayVideo for each entry. OnUpdate can cut this
 * short on a tap. Both ways out set skipped, so that only one of them gets to start the game.
 */
#include "framework/services/splash/splashscreen_manager.h"

#include "engine/audio/video_player.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/tween/look_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

using Parameters = SplashScreenParameters;

constexpr float kVideoCameraOrder = 99;
constexpr float kGreatestGrowth = 0.5f;
// Of a picture's duration.
constexpr float kFadeShare = 0.2f;
// Adds up to 1 with kFadeShare, so that the fade-out ends with the picture's duration; change the
// two together.
constexpr float kShareBeforeFadeOut = 0.8f;

}  // namespace

void SplashscreenManager::Describe(Type<SplashscreenManager>& type) {
    type.Field("_canvas", &SplashscreenManager::_canvas);
    type.Field("_waitTime", &SplashscreenManager::_waitTime);
}
REGISTER_TYPE(SplashscreenManager);

void SplashscreenManager::StartDisplayingSplashes() {
    const Ref<Parameters> parameters = Parameters::Instance();
    // The videos start preparing now, so that they can get ready while earlier entries are on
    // show.
    for (const Parameters::Splash& splash : parameters->splashs) {
        if (!splash.video.empty()) {
            PrepareVideo(splash.video);
        }
    }
    const bool isPicture = parameters->backgroundType == Parameters::eSplashScreenBackgroundType::sprite;
    bgImage = CreateImage(isPicture ? parameters->backgroundSprite : nullptr, "background", true);
    bgImage->Owner()->SetActive(false);
    if (!isPicture) {
        bgImage->SetColor(parameters->backgroundColor);
    }
    StartRoutine(DisplaySplashes());
}

// One camera, made for the first video, serves all the players. Only the object's name is put in
// lower case; the source keeps the path as given, since DisplayVideo finds the player by it.
void SplashscreenManager::PrepareVideo(const std::string& video) {
    if (!videoCamera) {
        videoCamera = SceneObject::Create("VideoCamera")->Add<Camera>();
        videoCamera->background = Color::Black();
        videoCamera->order = kVideoCameraOrder;
    }
    std::string name = video;
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const Ref<VideoPlayer> player = SceneObject::Create(name)->Add<VideoPlayer>();
    player->SetCamera(videoCamera);
    player->SetSource(video);
    player->Prepare();
    _videoPlayers.push_back(player);
}

Ref<Image> SplashscreenManager::CreateImage(const Ref<Sprite>& sprite, std::string name, bool fullscreen) {
    if (name.empty() && sprite) {
        name = sprite->Name();
    }
    const Ref<SceneObject> object = SceneObject::CreateRect(name, GetTransform());
    LogInfo("Start splash screen manager with name " + name);
    const Ref<Image> image = object->Add<Image>();
    image->SetSprite(sprite);
    image->preserveAspect = true;
    if (fullscreen) {
        object->GetRect()->SetAnchors({0, 0}, {1, 1});
        object->GetRect()->SetOffsets({}, {});
    } else {
        image->SetNativeSize();
    }
    return image;
}

Routine SplashscreenManager::DisplaySplashes() {
    // A copy, because the routine is suspended inside the loop and must not depend on the shared
    // list staying unchanged.
    const std::vector<Parameters::Splash> splashes = Parameters::Instance()->splashs;
    for (const Parameters::Splash& splash : splashes) {
        co_await EndOfFrame();
        co_await (splash.video.empty() ? DisplayImage(splash) : DisplayVideo(splash.video));
    }
    // A later tap must not start the game a second time.
    skipped = true;
    DestroyVideoCamera();
    co_await LoadFirstScene();
}

Routine SplashscreenManager::DisplayVideo(std::string video) {
    LogInfo("playing video at : " + video);
    _canvas->SetEnabled(false);
    // The dereference relies on StartDisplayingSplashes having made a player for this path.
    const Ref<VideoPlayer> player = *std::ranges::find_if(
        _videoPlayers, [&](const Ref<VideoPlayer>& other) { return other->Source() == video; });
    _currentVideoPlayer = player;
    const double deadline = Time::Now() + _waitTime;
    // A failed or slow video ends this wait too, after _waitTime at the latest, so it cannot hold
    // up the sequence here.
    co_await Until([&] { return player->IsPrepared() || player->HasFailed() || Time::Now() > deadline; });
    player->Play();
    co_await Until([&] { return !player->IsPlaying(); });
    player->SetEnabled(false);
    _canvas->SetEnabled(true);
}

// A picture of 5 seconds fades in during the first, starts to fade out at 4 and is gone at 5. The
// first wait counts from the start of the fade-in, not from its end.
Routine SplashscreenManager::DisplayImage(Parameters::Splash splash) {
    bgImage->Owner()->SetActive(true);
    co_await EndOfFrame();
    LogInfo("playing splash image");
    const Ref<Image> image =
        CreateImage(splash.sprite, "", splash.imageMode == Parameters::eSplashScreenImageMode::fullscreen);
    image->SetColor(image->GetColor().WithAlpha(0));
    if (splash.zoom > 0) {
        // A zoom of 0.5 lets the picture grow to 1.25 times its size; above 1 it stays at 1.5.
        const float scale = 1 + kGreatestGrowth * std::min(splash.zoom, 1.f);
        TweenScale(image->GetTransform(), Vector3(scale, scale, 1), splash.duration);
    }
    TweenAlpha(image, 1, kFadeShare * splash.duration);
    co_await Seconds(kShareBeforeFadeOut * splash.duration);
    TweenAlpha(image, 0, kFadeShare * splash.duration);
    co_await Seconds(kFadeShare * splash.duration);
    LogInfo("end playing splash image");
}

void SplashscreenManager::OnUpdate() {
    // Before the background is made, no sequence has begun that could be skipped.
    if (skipped || !bgImage || !Input::WentDown() || !Parameters::Instance()->canTapToSkip) {
        return;
    }
    skipped = true;
    // Has to come before LoadFirstScene is started, or it would stop that as well. A stopped
    // DisplayVideo no longer reaches its own last lines, so the player is switched off and the
    // canvas brought back here.
    StopAllRoutines();
    if (_currentVideoPlayer) {
        _currentVideoPlayer->SetEnabled(false);
        _canvas->SetEnabled(true);
    }
    DestroyVideoCamera();
    StartRoutine(LoadFirstScene());
}

void SplashscreenManager::DestroyVideoCamera() {
    // Without a video in the list no camera was made.
    if (videoCamera) {
        videoCamera->SetEnabled(false);
        Destroy(videoCamera->Owner());
    }
}
