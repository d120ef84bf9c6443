/*
 * Shows a found element in its slot and tells the window when the slot's reveal has ended.
 * Picture, text and animator are each optional, and a missing one is passed over.
 */
#include "game/investigation/minigames/shared/minigame_slot.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/services/localization/localization.h"
#include "game/investigation/minigames/mini_game_window.h"

void Minigame_Slot::Describe(Type<Minigame_Slot>& type) {
    type.Field("elementImage", &Minigame_Slot::elementImage);
    type.Field("elementDescription", &Minigame_Slot::elementDescription);
    type.Method("CheckIfCompleted", &Minigame_Slot::CheckIfCompleted);
}
REGISTER_TYPE(Minigame_Slot);

void Minigame_Slot::OnCreate() {
    rect = GetRect();
    animator = Find<Animator>();
}

void Minigame_Slot::DisplayElement(const Ref<Sprite>& sprite, const std::string& description) {
    if (animator) {
        animator->SetEnabled(true);
    }
    if (elementImage) {
        elementImage->SetOverrideSprite(sprite);
    }
    if (elementDescription) {
        elementDescription->SetText(Localization::Localize(description));
    }
}

void Minigame_Slot::CheckIfCompleted() {
    // Set before the window is called, so that a window that asks this slot for `RevealEnded`
    // during the check already gets true.
    revealEnded = true;
    if (context) {
        context->CheckIfCompleted();
    }
}
