/*
 * Four small components that switch parts of the screen in answer to cinematic events: a mask over
 * the camera, a canvas hidden during an outro, the flashback pictures and the game's camera group.
 * Each one adds its listeners in OnEnable and drops them in OnDisable, so it reacts only while
 * enabled.
 */
#include "game/cinematics/effects/cine_screen_effects.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "platform/ratio/camera_group.h"

void CineCameraMask::Describe(Type<CineCameraMask>& type) {
    type.Field("mask", &CineCameraMask::mask);
}
REGISTER_TYPE(CineCameraMask);

void CineCameraMask::OnEnable() {
    // An image set in the data wins. With neither one, mask stays null and SetMasked does nothing.
    if (!mask) {
        mask = Find<Image>();
    }
    const auto events = GameEventSystem::Context(this);
    events->introStarted.AddListener({this, [this] { SetMasked(true); }});
    events->outroStarted.AddListener({this, [this] { SetMasked(true); }});
    events->introFinished.AddListener({this, [this] { SetMasked(false); }});
}

void CineCameraMask::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CineCameraMask::SetMasked(bool masked) {
    if (mask) {
        mask->SetEnabled(masked);
    }
}

void HiddenDuringOutro::Describe(Type<HiddenDuringOutro>& /*type*/) {}
REGISTER_TYPE(HiddenDuringOutro);

void HiddenDuringOutro::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->outroStarted.AddListener({this, [this] { SetHidden(true); }});
    // Several of these may fire for one ending; showing the canvas again when it is already shown
    // changes nothing.
    for (GameEvent<>* ended : {&events->outroFinished, &events->cinematicSkipped, &events->onClearLevel}) {
        ended->AddListener({this, [this] { SetHidden(false); }});
    }
}

void HiddenDuringOutro::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
    // With the listeners gone no event could show the canvas again, so one hidden in mid-outro
    // would stay hidden.
    SetHidden(false);
}

void HiddenDuringOutro::SetHidden(bool hidden) {
    if (const Ref<Canvas> canvas = Find<Canvas>()) {
        // Only the canvas component is switched, not its object, so the listeners that show it
        // again stay registered.
        canvas->SetEnabled(!hidden);
    }
}

void FlashbackManager::Describe(Type<FlashbackManager>& type) {
    type.Field("cameraFullScreenImages", &FlashbackManager::cameraFullScreenImages);
}
REGISTER_TYPE(FlashbackManager);

void FlashbackManager::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    for (GameEvent<>* ended : {&events->introFinished, &events->outroFinished, &events->onClearLevel}) {
        ended->AddListener({this, &FlashbackManager::OnSkipped});
    }
}

void FlashbackManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void FlashbackManager::OnSkipped() {
    // The clearing waits a frame, so the pictures are still in place for whatever else handles the
    // event in this one.
    StartRoutine(ClearNextFrame());
}

Routine FlashbackManager::ClearNextFrame() {
    co_await NextFrame();
    for (const Ref<Image>& image : cameraFullScreenImages) {
        if (image) {
            // Dropping the sprite as well as disabling the image means that enabling it later does
            // not bring back the old picture.
            image->SetSprite(nullptr);
            image->SetEnabled(false);
        }
    }
}

void CameraHolder::Describe(Type<CameraHolder>& type) {
    type.Field("cameraGroup", &CameraHolder::cameraGroup);
    // These two are registered by name with the type; OnEnable subscribes to the end of the game's
    // intro only.
    type.Method("OnOutroFinished", &CameraHolder::OnOutroFinished);
    type.Method("OnCinematicSkipped", &CameraHolder::OnCinematicSkipped);
    type.Method("ReactivateCamera", &CameraHolder::ReactivateCamera);
}
REGISTER_TYPE(CameraHolder);

void CameraHolder::OnEnable() {
    GameEventSystem::Context(this)->gameIntroFinished.AddListener({this, &CameraHolder::ReactivateCamera});
}

void CameraHolder::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CameraHolder::ReactivateCamera() {
    if (cameraGroup) {
        // The component and its object are separate switches, and the cameras need both on.
        cameraGroup->SetEnabled(true);
        cameraGroup->Owner()->SetActive(true);
    }
}
