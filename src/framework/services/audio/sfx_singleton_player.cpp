/*
 * Gives the game one shared effect player, reached through static calls. Instance uses the known
 * player, then searches for one, and creates one as a last resort. The static play calls go
 * through CanPlay first, while the member calls refuse to play on any object but the registered
 * one.
 */
#include "framework/services/audio/sfx_singleton_player.h"

#include "engine/data/describe.h"
#include "framework/services/audio/audio_manager.h"

REGISTER_TYPE(SFXSingletonPlayer);

Ref<SFXSingletonPlayer> SFXSingletonPlayer::Instance() {
    if (!_Instance) {
        _Instance = FindOfType<SFXSingletonPlayer>();
    }
    // A player found by the search is still returned while quitting; only creating a new one is
    // ruled out.
    if (!_Instance && !applicationQuitting) {
        _Instance = SceneObject::Create("SFXSingletonPlayer")->Add<SFXSingletonPlayer>();
    }
    return _Instance;
}

SFXHandle SFXSingletonPlayer::StaticPlay(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup) {
    return CanPlay() ? Instance()->Play(sfx, mixerGroup) : SFXHandle();
}

SFXHandle SFXSingletonPlayer::StaticPlayNoOverlap(const Ref<SFX>& sfx,
                                                  const Ref<AudioMixerGroup>& mixerGroup) {
    return CanPlay() ? Instance()->PlayNoOverlap(sfx, mixerGroup) : SFXHandle();
}

void SFXSingletonPlayer::StaticStop(const Ref<SFX>& sfx) {
    // Asks HasInstance rather than Instance, so that stopping never creates a player.
    if (HasInstance()) {
        _Instance->Stop(sfx);
    }
}

SFXHandle SFXSingletonPlayer::Play(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup) {
    return _Instance == this ? Internal_Play(sfx, mixerGroup) : SFXHandle();
}

SFXHandle SFXSingletonPlayer::PlayNoOverlap(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup) {
    return _Instance == this ? Internal_PlayNoOverlap(sfx, mixerGroup) : SFXHandle();
}

void SFXSingletonPlayer::OnCreate() {
    // `Instance` may have found this one before it was created.
    if (_Instance && _Instance != this) {
        // The surplus player is not destroyed, but it stays unregistered, so its Play calls return
        // empty handles.
        LogError(Format("Multiple instances of SFXSingletonPlayer! ({})", DebugPath()));
        return;
    }
    _Instance = this;
}

bool SFXSingletonPlayer::CanPlay() {
    // The audio manager is tested first, because Instance may create a scene object.
    return AudioManager::Exists() && Instance() && Instance()->Owner()->IsActive();
}
