/*
 * Runs two pop-ups that stand behind spoken lines and heed a tap only after a dialogShown event.
 * Both leave by setting their animator's "Close" trigger instead of calling Close themselves.
 */
#include "game/cinematics/popups/eyes_and_photos_popups.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "framework/core/events/game_event_system.h"

void KessaEyesEffectPopup::Describe(Type<KessaEyesEffectPopup>& type) {
    type.Field("canQuit", &KessaEyesEffectPopup::canQuit);
    type.Field("anim", &KessaEyesEffectPopup::anim);
}
REGISTER_TYPE(KessaEyesEffectPopup);

void MobilePhotosPopup::Describe(Type<MobilePhotosPopup>& type) {
    type.Field("canQuit", &MobilePhotosPopup::canQuit);
    type.Field("canPass", &MobilePhotosPopup::canPass);
    type.Field("progress", &MobilePhotosPopup::progress);
    type.Field("anim", &MobilePhotosPopup::anim);
}
REGISTER_TYPE(MobilePhotosPopup);

namespace {

/// Both are drawn behind whatever else the overlay shows, so the line said over them stays readable.
void BehindItsSiblings(Component& popup, Ref<Animator>& anim) {
    anim = popup.FindInChildren<Animator>();
    popup.GetTransform()->MoveToFirst();
}

}  // namespace

void KessaEyesEffectPopup::OnStart() {
    BehindItsSiblings(*this, anim);
    GameEventSystem::Events().dialogShown.AddListener({this, [this] { canQuit = true; }}, this);
}

void KessaEyesEffectPopup::OnUpdate() {
    if (canQuit && anim && Input::WentDown()) {
        anim->SetTrigger("Close");
    }
}

void MobilePhotosPopup::OnStart() {
    BehindItsSiblings(*this, anim);
    GameEventSystem::Events().dialogShown.AddListener({this, &MobilePhotosPopup::NextStep}, this);
}

// The events find progress at 0, 1 and 2. The first two allow a photo, and as progress is raised
// afterwards, the taps that follow set Photo01 and Photo02. The third sets canQuit, so the next
// tap closes.
void MobilePhotosPopup::NextStep() {
    if (progress == 2) {
        canQuit = true;
    } else {
        canPass = true;
    }
    ++progress;
}

void MobilePhotosPopup::OnUpdate() {
    if (!anim || !Input::WentDown()) {
        return;
    }
    // Tested first because canPass may still be set from a line that got no tap; closing then
    // wins.
    if (canQuit) {
        anim->SetTrigger("Close");
    } else if (canPass) {
        anim->SetTrigger("Photo0" + std::to_string(progress));
        // Further taps do nothing until the next line is shown.
        canPass = false;
    }
}
