#pragma once

#include "framework/services/buttons/generic_button.h"

/// A button with the game's usual click.
class VRAXGenericButton : public GenericButton {
protected:
    Ref<SFX> GetSFX() const override;
    Ref<AudioMixerGroup> GetAMG() const override;
};
