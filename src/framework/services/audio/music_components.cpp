/*
 * Scene components that drive music and mixers from their own enabling and disabling. MusicPlayer
 * either plays at once or waits for a game event, then hands its music to MusicManager.
 * MusicLowpasser and AudioPitcher set a mixer parameter and put it back when disabled, without
 * remembering the earlier value.
 */
#include "framework/services/audio/music_components.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/music_manager.h"

void MusicReference::Describe(Type<MusicReference>& type) {
    type.Field("asset", &MusicReference::asset);
}
REGISTER_TYPE(MusicReference);

void MusicPlayer::Describe(Type<MusicPlayer>& type) {
    type.Field("startMusicOn", &MusicPlayer::startMusicOn);
    type.Field("locationMusic", &MusicPlayer::locationMusic);
}
REGISTER_TYPE(MusicPlayer);
REGISTER_ENUM(MusicPlayer::eStart, OnEnable, OnStartOfShift, OnStartOfInterrogation);

void MusicPlayer::OnEnable() {
    if (startMusicOn == eStart::OnEnable) {
        PlayMusic();
        return;
    }
    const auto events = GameEventSystem::Context(this);
    if (startMusicOn == eStart::OnStartOfShift) {
        events->startOfShift.AddListener({this, &MusicPlayer::PlayMusic});
    } else {
        events->startInterrogationRequested.AddListener({this, &MusicPlayer::PlayMusic});
    }
}

// Drops whichever listener OnEnable added, so enabling again does not register twice. Music
// already started goes on playing.
void MusicPlayer::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// An unset music is logged, but a missing MusicManager is passed over silently.
void MusicPlayer::PlayMusic() {
    if (!locationMusic) {
        LogWarning("Trying to start music but locationMusic is not set");
    } else if (MusicManager::Exists()) {
        MusicManager::Instance()->FadeIn(locationMusic);
        LogInfo("PLAY MUSIC ");
    }
}

void MusicLowpasser::Describe(Type<MusicLowpasser>& type) {
    type.Field("lowpassFrequency", &MusicLowpasser::lowpassFrequency);
}
REGISTER_TYPE(MusicLowpasser);

// Starting a music through MusicManager opens the low-pass again, so the muffling covers only what
// plays until then.
void MusicLowpasser::OnEnable() {
    if (const Ref<MusicManager> manager = MusicManager::Instance()) {
        manager->LowPassMusic(lowpassFrequency);
    }
}

void MusicLowpasser::OnDisable() {
    if (const Ref<MusicManager> manager = MusicManager::Instance()) {
        manager->ResetLowpassMusic();
    }
}

void AudioPitcher::Describe(Type<AudioPitcher>& type) {
    type.Field("audioMixerGroup", &AudioPitcher::audioMixerGroup);
    type.Field("pitchValue", &AudioPitcher::pitchValue);
    type.Field("pitchOnEnable", &AudioPitcher::pitchOnEnable);
    type.Method("SetPitch", &AudioPitcher::SetPitch);
    type.Method("ResetPitch", &AudioPitcher::ResetPitch);
}
REGISTER_TYPE(AudioPitcher);

void AudioPitcher::SetPitch() {
    audioMixerGroup->Mixer()->SetParameter("Pitch", pitchValue);
}

// Also runs at every disable, even if SetPitch never did, so pitchers sharing a mixer overwrite
// each other's value.
void AudioPitcher::ResetPitch() {
    audioMixerGroup->Mixer()->SetParameter("Pitch", 1);
}

void AudioPitcher::OnEnable() {
    if (pitchOnEnable) {
        SetPitch();
    }
}
