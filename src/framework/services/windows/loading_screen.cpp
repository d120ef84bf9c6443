// The part of PopupManager that covers the screen while scenes change.

#include "engine/tween/look_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/scene_object_extensions.h"
#include "framework/core/time/time_scale.h"
#include "framework/services/windows/popup_manager.h"

namespace {

constexpr float fadeDuration = 0.25f;  ///< Scaled seconds.
constexpr float kSlowestTimeScale = 0.1f;

Ref<SceneObject> loadingCanvasSceneObject;
Tween doOpenFade;
Tween doCloseFade;
bool hasForcedTime = false;  ///< Pauses that the watchdog lifted take effect again after the fades.

struct Cover {
    static Cover Find() {
        const Ref<SceneObject> object = PopupManager::LoadingCanvasSceneObject();
        return object ? Cover{object->Find<Canvas>(), object->Find<Image>()} : Cover{};
    }

    Ref<Canvas> canvas;
    Ref<Image> image;
};

/// The fades run on scaled time, so a pause would leave the cover stuck. It lifts the pause only while they
/// run: a dialog that holds the game must still hold it after a fade.
Routine WatchDog() {
    while (true) {
        if (Time::Scale() < kSlowestTimeScale) {
            LogWarning("Time scale was 0, fixing it to unlock the loading");
            TimeScale::Force(1);
            hasForcedTime = true;
        }
        co_await NextFrame();
    }
}

/// A listener of the event that ended one fade may have begun the next, which needs the watchdog.
void EndFade(const Cover& cover) {
    if (!doOpenFade.IsRunning() && !doCloseFade.IsRunning()) {
        PopupManager::StopWatchDog(cover.image);
        if (std::exchange(hasForcedTime, false)) {
            TimeScale::ResumePauses();
        }
    }
}

}  // namespace

Ref<SceneObject> PopupManager::LoadingCanvasSceneObject(bool warnIfMissing) {
    if (!loadingCanvasSceneObject) {
        loadingCanvasSceneObject = FindObject("LoadingCanvas");
    }
    if (!loadingCanvasSceneObject && warnIfMissing) {
        LogWarning("Failed to find Loading Canvas");
    }
    return loadingCanvasSceneObject;
}

void PopupManager::ShowLoadingScreen(bool) {
    SetUp();
    const Cover cover = Cover::Find();
    if (!cover.canvas || !cover.image) {
        GameEventSystem::Events().loadingScreenOpened.Invoke();
        return;
    }
    // Left running, it would end by disabling the canvas.
    doCloseFade.Complete();
    if (doOpenFade.IsRunning()) {
        return;
    }
    cover.canvas->SetEnabled(true);
    cover.image->SetColor(Color::Clear());
    StartWatchDog(cover.image);
    doOpenFade = TweenColor(cover.image, Color::Black(), fadeDuration).OnComplete([cover] {
        GameEventSystem::Events().loadingScreenOpened.Invoke();
        EndFade(cover);
    });
}

void PopupManager::HideLoadingScreen() {
    SetUp();
    const Cover cover = Cover::Find();
    if (!cover.canvas || !cover.image) {
        GameEventSystem::Events().loadingScreenClosed.Invoke();
        return;
    }
    if (doOpenFade.IsRunning()) {
        LogWarning("Closing loading screen while opening");
        doOpenFade.Complete();
    }
    if (doCloseFade.IsRunning()) {
        return;
    }
    StartWatchDog(cover.image);
    doCloseFade = TweenColor(cover.image, Color::Clear(), fadeDuration).OnComplete([cover] {
        cover.canvas->SetEnabled(false);
        ToggleLoadingThingy(true);
        cover.image->SetColor(Color::Clear());
        GameEventSystem::Events().loadingScreenClosed.Invoke();
        EndFade(cover);
    });
}

bool PopupManager::IsLoadingScreenUp() {
    return loadingCanvasSceneObject && loadingCanvasSceneObject->Find<Canvas>() &&
           loadingCanvasSceneObject->Find<Canvas>()->IsEnabled() && !doCloseFade.IsRunning();
}

bool PopupManager::IsLoadingScreenFading() {
    return doOpenFade.IsRunning() || doCloseFade.IsRunning();
}

void PopupManager::ToggleLoadingThingy(bool active) {
    if (const Ref<SceneObject> object = LoadingCanvasSceneObject()) {
        SceneObjectExtensions::SetChildrenActive(object, active);
    }
}

void PopupManager::StartWatchDog(const Ref<Component>& component) {
    component->StopAllRoutines();
    component->StartRoutine(WatchDog());
}

void PopupManager::StopWatchDog(const Ref<Component>& component) {
    component->StopAllRoutines();
}
