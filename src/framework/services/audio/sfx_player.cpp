/*
 * Plays effects on sources from AudioManager and keeps an entry for each one that is running.
 * Internal_Play gets a source, starts a watcher routine for it and records both. The watcher ends
 * a single sound after its clip's length, or sets up a new random sound for a looping effect.
 * Stopping an effect and reaching its natural end both go through Release, which removes the
 * entry, stops the watcher and gives the source back.
 */
#include "framework/services/audio/sfx_player.h"

#include "engine/data/describe.h"
#include "framework/services/audio/audio_manager.h"

namespace {

bool CanBeWatched(const Ref<AudioSource>& source) {
    if (!source) {
        LogError("No Audio Source");
    } else if (!source->Clip()) {
        LogError("Audio Source " + source->Name() + " has no clip");
    }
    return source && source->Clip();
}

/// The clip's own length, whatever the pitch. An empty clip still takes a frame.
Wait LengthOfClipOn(const Ref<AudioSource>& source) {
    const float length = source->Clip()->Length();
    return length > 0 ? RealSeconds(length) : NextFrame();
}

}  // namespace

REGISTER_TYPE(SFXAbstractPlayer);

void SFXAbstractPlayer::StopAll() {
    StopAllRoutines();
    // Each Release shortens the list by one entry, and taking the last one moves no others.
    while (!currentlyPlaying.empty()) {
        Release(currentlyPlaying.size() - 1);
    }
}

void SFXAbstractPlayer::Stop(const Ref<SFX>& sfx) {
    // Runs backwards because Release erases: only entries already visited move down. The test
    // before the decrement also makes an empty list end at once.
    for (size_t i = currentlyPlaying.size(); i-- > 0;) {
        if (currentlyPlaying[i].sfx == sfx) {
            Release(i);
        }
    }
}

void SFXAbstractPlayer::StopAudioSource(const Ref<AudioSource>& source) {
    for (size_t i = currentlyPlaying.size(); i-- > 0;) {
        if (currentlyPlaying[i].audioSource == source) {
            Release(i);
            return;
        }
    }
}

void SFXAbstractPlayer::SetPitch(const Ref<SFX>& sfx, float pitch) {
    if (const Ref<AudioSource> source = NewestSourceOf(sfx)) {
        source->SetPitch(pitch);
    }
}

void SFXAbstractPlayer::SetVolume(const Ref<SFX>& sfx, float volume) {
    if (const Ref<AudioSource> source = NewestSourceOf(sfx)) {
        source->SetVolume(volume);
    }
}

Ref<AudioSource> SFXAbstractPlayer::GetAndSetupAudioSource(const Ref<SFX>& sfx,
                                                           const Ref<AudioMixerGroup>& mixerGroup) {
    const int index = sfx->GetRandomSoundIndex();
    const Ref<AudioSource> source = AudioManager::Instance()->Play(sfx->GetAudioClip(index), mixerGroup);
    // The clip was already given to the audio manager's Play, so it is not set again.
    SetupAudioSource(source, sfx, index, false);
    return source;
}

void SFXAbstractPlayer::SetupAudioSource(const Ref<AudioSource>& source, const Ref<SFX>& sfx, int soundIndex,
                                         bool getAudioClip) {
    if (getAudioClip) {
        source->SetClip(sfx->GetAudioClip(soundIndex));
    }
    // Off even for a looping effect: LoopingSound restarts the source itself, so that each round
    // can use another sound, volume and pitch.
    source->SetLoop(false);
    source->SetVolume(sfx->GetVolume(soundIndex));
    source->SetPitch(sfx->GetPitch(soundIndex));
    source->SetPan(sfx->GetPanStereo());
}

SFXHandle SFXAbstractPlayer::Internal_Play(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup) {
    if (!sfx || !mixerGroup || sfx->sounds.empty() || !AudioManager::Exists()) {
        return {};
    }
    const Ref<AudioManager> audio = AudioManager::Instance();
    Ref<AudioMixerGroup> group = mixerGroup;
    // With effects turned down to silence, the snapshot is left alone, so an effect nobody hears
    // does not change the mix.
    if (sfx->overrideSnapshot && audio->GetGlobalSFXVolume() > AudioRoute::kSilentVolume) {
        group = audio->GetFocusMixerGroup();
        audio->ApplySnapshot(sfx->snapshot, sfx->transitionDuration);
    }
    const Ref<AudioSource> source = GetAndSetupAudioSource(sfx, group);
    const RoutineHandle watcher =
        StartRoutine(sfx->loop ? LoopingSound(source, sfx) : WaitForEndOfSound(source));
    currentlyPlaying.push_back({sfx, source, watcher});
    return {source, watcher};
}

SFXHandle SFXAbstractPlayer::Internal_PlayNoOverlap(const Ref<SFX>& sfx,
                                                    const Ref<AudioMixerGroup>& mixerGroup) {
    // Comes before the checks in Internal_Play, so a call with no playable effect still silences
    // the others.
    StopAll();
    return Internal_Play(sfx, mixerGroup);
}

Routine SFXAbstractPlayer::WaitForEndOfSound(Ref<AudioSource> source) {
    if (CanBeWatched(source)) {
        co_await LengthOfClipOn(source);
        // Release stops this very routine, so this call has to stay the last step.
        StopAudioSource(source);
    }
}

// Has no end of its own while source and clip exist; it runs until Release or StopAll stops it.
// The references are held by value because the routine outlives the call that started it.
Routine SFXAbstractPlayer::LoopingSound(Ref<AudioSource> source, Ref<SFX> sfx) {
    while (CanBeWatched(source)) {
        co_await LengthOfClipOn(source);
        SetupAudioSource(source, sfx, sfx->GetRandomSoundIndex(), true);
        // SetupAudioSource only changes settings and clip, so the source must be started again.
        source->Play();
    }
}

Ref<AudioSource> SFXAbstractPlayer::NewestSourceOf(const Ref<SFX>& sfx) const {
    // New entries are added at the back, so the search from the end meets the newest first.
    const auto found =
        std::ranges::find(currentlyPlaying.rbegin(), currentlyPlaying.rend(), sfx, &SFXPlaying::sfx);
    return found != currentlyPlaying.rend() ? found->audioSource : nullptr;
}

void SFXAbstractPlayer::Release(size_t index) {
    // Copies the entry, because the erase below destroys the original while its parts are still
    // needed. A looping effect's snapshot is not reset here.
    const auto [sfx, source, routine] = currentlyPlaying[index];
    currentlyPlaying.erase(currentlyPlaying.begin() + index);
    routine.Stop();
    if (!AudioManager::Exists()) {
        return;
    }
    // Also for an effect that is cut short, or the rest of the mix would stay ducked.
    if (sfx && sfx->overrideSnapshot && !sfx->loop) {
        AudioManager::Instance()->ResetSnapshot(sfx->transitionDuration);
    }
    AudioManager::Instance()->Stop(source);
}

void SFXPlayer::Describe(Type<SFXPlayer>& type) {
    type.Field("audioMixerGroup", &SFXPlayer::audioMixerGroup);
    // May stay unset: Internal_Play returns an empty handle for a missing effect.
    type.Field("playThisOnEnable", &SFXPlayer::playThisOnEnable);
    type.Method("Play", &SFXPlayer::Play);
    type.Method("PlayNoOverlap", &SFXPlayer::PlayNoOverlap);
    type.Method("StopAll", &SFXPlayer::StopAll);
}
REGISTER_TYPE(SFXPlayer);
