/*
 * Supplies the button's click sound, using its own override when one is set and the shared sound
 * otherwise, with the mixer group from SoundParameters.
 */
#include "game/frontend/buttons/vrax_generic_button.h"

#include "engine/data/describe.h"
#include "game/flow/parameters/sound_parameters.h"

REGISTER_TYPE(VRAXGenericButton);

Ref<SFX> VRAXGenericButton::GetSFX() const {
    return overrideGenericSFX ? overrideGenericSFX : SoundParameters::Instance()->genericButtonClickedSFX;
}

Ref<AudioMixerGroup> VRAXGenericButton::GetAMG() const {
    return SoundParameters::Instance()->worldMapAMG;
}
