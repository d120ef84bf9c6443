#pragma once

#include "framework/services/audio/sfx_player.h"

/// The player of the whole game's one-shot sounds. It goes with its scene, and is made again when needed.
class SFXSingletonPlayer : public SFXAbstractPlayer {
public:
    /// Empty only once the application is quitting.
    static Ref<SFXSingletonPlayer> Instance();
    static bool HasInstance() { return static_cast<bool>(_Instance); }

    /// These do nothing where there is no audio manager, as in the content tools.
    static SFXHandle StaticPlay(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup);
    static SFXHandle StaticPlayNoOverlap(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup);
    static void StaticStop(const Ref<SFX>& sfx);

    SFXHandle Play(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup);
    SFXHandle PlayNoOverlap(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup);

protected:
    void OnCreate() override;
    void OnQuit() override { applicationQuitting = true; }

private:
    static bool CanPlay();

    static inline Ref<SFXSingletonPlayer> _Instance;
    static inline bool applicationQuitting = false;
};
