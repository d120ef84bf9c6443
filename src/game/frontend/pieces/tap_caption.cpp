/*
 * Answers a primary click by putting a localized text in the linked caption, showing it, and
 * starting a timed wait that hides it again.
 */
#include "game/frontend/pieces/tap_caption.h"

#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/localization/localization.h"
#include "game/flow/parameters/sound_parameters.h"

void TapCaption::Describe(Type<TapCaption>& type) {
    type.Field("caption", &TapCaption::caption);
    type.Field("text", &TapCaption::text).Annotate(LocalizedTextAttribute{});
    type.Field("showSeconds", &TapCaption::showSeconds);
}
REGISTER_TYPE(TapCaption);

void TapCaption::OnPointerClick(const PointerEvent& event) {
    if (event.button != PointerButton::Primary || !caption) {
        return;
    }
    caption->SetText(Localization::Localize(text));
    caption->Owner()->SetActive(true);
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->genericButtonClickedSFX, sounds->worldMapAMG);
    // The caption's own object hosts the wait, so that the last tap on any of its badges sets its end.
    caption->StopAllRoutines();
    caption->StartRoutine(HideLater(showSeconds));
}

// This hides the caption even if another object's tap put up its present text, as the caption may
// be shared.
void TapCaption::OnDisable() {
    if (caption) {
        caption->Owner()->SetActive(false);
    }
}

Routine TapCaption::HideLater(float seconds) {
    co_await RealSeconds(seconds);
    // Checked again because the caption may have been destroyed during the wait.
    if (caption) {
        caption->Owner()->SetActive(false);
    }
}
