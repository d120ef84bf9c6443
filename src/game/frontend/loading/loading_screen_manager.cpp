/*
 * Connects the loading screen to the rest of the game through events. Requests to open or close it
 * arrive as events and go on to PopupManager, and the two animator states send events back when
 * they are left. A request to close also makes CanvasCameraProvider look for a camera again.
 */
#include "game/frontend/loading/loading_screen_manager.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/popup_manager.h"

REGISTER_TYPE(LoadingScreenManager);
REGISTER_TYPE(LoadingOpenState);
REGISTER_TYPE(LoadingCloseState);

void LoadingScreenManager::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->requestOpenLoadingScreen.AddListener({this, &LoadingScreenManager::Open});
    events->requestOpenLoadingScreenImmediate.AddListener({this, &LoadingScreenManager::OpenImmediately});
    events->requestCloseLoadingScreen.AddListener({this, &LoadingScreenManager::Close});
}

void LoadingScreenManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LoadingScreenManager::OnLateUpdate() {
    const Ref<Image> cover = Find<Image>();
    if (!cover) {
        return;
    }
    // Only direct children with a CanvasGroup follow the cover: at a cover alpha of 0.3 their
    // group alpha becomes 0.3 as well.
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (const Ref<CanvasGroup> group = child->Find<CanvasGroup>()) {
            group->SetAlpha(cover->GetColor().a);
        }
    }
}

void LoadingScreenManager::Open() {
    PopupManager::ShowLoadingScreen(false);
}

void LoadingScreenManager::OpenImmediately() {
    PopupManager::ShowLoadingScreen(true);
}

void LoadingScreenManager::Close() {
    PopupManager::HideLoadingScreen();
}

void LoadingOpenState::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&) {
    GameEventSystem::Events().loadingScreenOpened.Invoke();
}

void LoadingCloseState::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&) {
    // Done before the event, so that its listeners run with this already switched.
    PopupManager::ToggleLoadingThingy(true);
    GameEventSystem::Events().loadingScreenClosed.Invoke();
}

void CanvasCameraProvider::Describe(Type<CanvasCameraProvider>& type) {
    type.Field("cameraMask", &CanvasCameraProvider::cameraMask);
}
REGISTER_TYPE(CanvasCameraProvider);

void CanvasCameraProvider::OnCreate() {
    // Registered at creation, not on enabling, so a disabled provider still picks a camera when
    // the closing is requested.
    const auto events = GameEventSystem::Context(this);
    events->requestCloseLoadingScreen.AddListener({this, &CanvasCameraProvider::PickCamera});
}

void CanvasCameraProvider::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CanvasCameraProvider::PickCamera() {
    for (const Ref<Camera>& camera : Camera::All()) {
        // One shared layer is enough: layers 0110 and mask 0100 give 0100, which is not zero.
        // Without a match the canvas keeps the camera it had.
        if (camera->layers.bits & cameraMask.bits) {
            Find<Canvas>()->camera = camera;
            return;
        }
    }
}
