/*
 * Lets the player answer a tutorial hint by pressing the hinted button. An opened balloon with
 * this object's name arms isRequested; OnUpdate then tests each new press against the hitbox, and
 * OnButtonPressed closes the hint and disarms. The press is read straight from the input, without
 * going through OnClicked.
 */
#include "game/floor/buttons/tutorial_game_button.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointable.h"
#include "game/characters/space/plane_proj.h"

void TutorialGameButton::Describe(Type<TutorialGameButton>& type) {
    type.Field("Pointable", &TutorialGameButton::_pointable);
    type.Method("OnButtonPressed", &TutorialGameButton::OnButtonPressed);
}
REGISTER_TYPE(TutorialGameButton);

void TutorialGameButton::OnEnable() {
    GameButton::OnEnable();
    GameEventSystem::Context(this)->tutorialHintBalloonOpened.AddListener(
        {this, &TutorialGameButton::OnTutorialBalloonOpened});
}

void TutorialGameButton::OnDisable() {
    GameButton::OnDisable();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TutorialGameButton::OnTutorialBalloonOpened(std::string hintedName) {
    if (hintedName == Owner()->Name()) {
        // Set before the event goes out, so the button is already armed when listeners hear of the
        // request.
        isRequested = true;
        GameEventSystem::Events().tutorialHintRequested.Invoke(this);
    }
}

Ref<Pointable> TutorialGameButton::Hitbox() {
    // Content may bind a hitbox; otherwise it is searched for and kept. A failed search is
    // repeated on the next call.
    if (!_pointable) {
        _pointable = Find<Pointable>();
    }
    return _pointable;
}

void TutorialGameButton::OnUpdate() {
    // Goes on only when a press begins, so holding the pointer down does not click again.
    if (!Input::WentDown()) {
        return;
    }
    const Ref<Camera> camera = PlaneProj::GetMainCamera();
    const Ref<Pointable> hitbox = Hitbox();
    if (!camera || !hitbox) {
        return;
    }
    if (hitbox->HitboxesContainPoint(camera->ScreenToWorld({Input::PointerPosition(), 0}))) {
        OnButtonPressed();
        // Raised for any hit, whether or not a hint was waiting; OnButtonPressed decides about the
        // hint by itself.
        GameEventSystem::Events().gameButtonClicked.Invoke(this);
    }
}

void TutorialGameButton::OnButtonPressed() {
    if (!isRequested) {
        return;
    }
    GameEventSystem::Events().tutorialHintCloseRequest.Invoke();
    // Disarmed before dialogSkipped, so another press does nothing here until a balloon names this
    // button again.
    isRequested = false;
    GameEventSystem::Events().dialogSkipped.Invoke();
    OnClickedSFX();
}
