/*
 * Lends pooled audio sources, switches mixer snapshots and keeps volumes in step between the
 * mixers and the preferences. `OnCreate` fills the pool and puts the saved volumes into the
 * mixers. Later changes go to the mixer first and are saved if it accepts them; reads ask the
 * mixer and fall back on the saved value. The master and focus volumes belong to the master mixer,
 * while music and effects have child mixers that are looked up by name.
 */
#include "framework/services/audio/audio_manager.h"

#include "engine/data/describe.h"
#include "engine/device/preferences.h"

void AudioSourcePool::OnObjectSpawned(const Ref<AudioSource>& source) {
    if (!source) {
        LogInfo("NULL OnObjectSpawned");
        return;
    }
    // A pooled source still has the settings of its last borrower, so loop, volume, pitch, pan and
    // playback position return to their defaults before it is lent again.
    source->SetLoop(false);
    source->SetVolume(1);
    source->SetPitch(1);
    source->SetPan(0);
    source->SetPosition(0);
}

void AudioSourcePool::OnObjectDespawned(const Ref<AudioSource>& source) {
    if (source) {
        source->Stop();
        // Clearing the clip drops the source's reference to it, so an idle source does not hold on
        // to a sound.
        source->SetClip({});
    }
}

namespace {

/// Sounds that can play at once, each with a source of its own.
constexpr int kMostSources = 64;

}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("masterMixer", &AudioManager::masterMixer);
    type.Field("masterGroupName", &AudioManager::masterGroupName);
    type.Field("childrenMixers", &AudioManager::childrenMixers);
    type.Field("globalMasterVolumeParameter", &AudioManager::globalMasterVolumeParameter);
    type.Field("globalMusicVolumeParameter", &AudioManager::globalMusicVolumeParameter);
    type.Field("globalSFXVolumeParameter", &AudioManager::globalSFXVolumeParameter);
    type.Field("globalFocusVolumeParameter", &AudioManager::globalFocusVolumeParameter);
    type.Field("defaultSnapshotName", &AudioManager::defaultSnapshotName);
    type.Field("focusMixerName", &AudioManager::focusMixerName);
    type.Field("musicMixerName", &AudioManager::musicMixerName);
    type.Field("sfxMixerName", &AudioManager::sfxMixerName);
    // The described size is bounded by the number of sources that can play at once. The default of
    // 30 lies within the 64.
    type.Field("audioSourcePoolSize", &AudioManager::audioSourcePoolSize)
        .Annotate(CountBound{.most = kMostSources});
    type.Field("audioSourcePoolParent", &AudioManager::audioSourcePoolParent);
}
REGISTER_TYPE(AudioManager);

// Problems are logged and the checks go on, so one run can report several.
void AudioManager::SanityCheck() {
    Singleton::SanityCheck();
    if (!masterMixer) {
        LogError("Master Mixer variable is null.");
    }
    if (masterGroupName.empty()) {
        LogError("Master Group Name should not be empty (usually is 'Master').");
    }
    // A missing focus mixer logs two errors, one from `GetMixerByName` and this one. A mixer
    // without an output group logs just this one.
    if (!GetFocusMixerGroup()) {
        LogError(focusMixerName + " should not be empty (usually is 'Focus').");
    }
}

// The source is set up through the virtual `GetAndSetupAudioSource`, so an override of that
// changes this too. Playback starts last, once group and clip are in place.
Ref<AudioSource> AudioManager::Play(const Ref<AudioClip>& clip, const Ref<AudioMixerGroup>& mixerGroup) {
    const Ref<AudioSource> source = GetAndSetupAudioSource(clip, mixerGroup);
    source->Play();
    return source;
}

Ref<AudioSource> AudioManager::GetAndSetupAudioSource(const Ref<AudioClip>& clip,
                                                      const Ref<AudioMixerGroup>& mixerGroup) {
    const Ref<AudioSource> source = audioSourcePool.Spawn();
    source->SetGroup(mixerGroup);
    source->SetClip(clip);
    return source;
}

// Returning the source to the pool is what silences it, through `OnObjectDespawned`. The caller
// should drop its reference, since the same source may be lent to someone else.
void AudioManager::Stop(const Ref<AudioSource>& source) {
    audioSourcePool.Despawn(source);
}

void AudioManager::ApplySnapshot(const Ref<AudioMixerSnapshot>& snapshot, float duration) {
    if (snapshot) {
        snapshot->TransitionTo(duration);
    }
}

void AudioManager::ApplySnapshot(const Ref<AudioMixer>& mixer, std::string_view snapshotName,
                                 float duration) {
    // An empty mixer and an unknown name end in the same error, and the current snapshot stays in
    // force.
    if (const Ref<AudioMixerSnapshot> snapshot = mixer ? mixer->FindSnapshot(snapshotName) : nullptr) {
        ApplySnapshot(snapshot, duration);
    } else {
        LogError(Format("Snapshot '{}' not found. Transition aborted.", snapshotName));
    }
}

void AudioManager::ResetSnapshot(float duration) {
    ApplySnapshot(masterMixer, defaultSnapshotName, duration);
}

Ref<AudioMixer> AudioManager::GetMixerByName(std::string_view name) const {
    // The search runs from the back, so of two mixers with the same name the later entry wins.
    // Empty entries in the list are skipped.
    for (auto mixer = childrenMixers.rbegin(); mixer != childrenMixers.rend(); ++mixer) {
        if (*mixer && (*mixer)->Name() == name) {
            return *mixer;
        }
    }
    LogError(Format("<b>({})</b> Can't find AudioMixer {}, add it to the childrenMixers.", Name(), name));
    return {};
}

Ref<AudioMixerGroup> AudioManager::GetFocusMixerGroup() const {
    const Ref<AudioMixer> mixer = GetMixerByName(focusMixerName);
    return mixer ? mixer->Output() : nullptr;
}

void AudioManager::ChangeGlobalParameter(std::string_view paramName, float value) {
    ChangeGlobalParameter(masterMixer, paramName, value);
}

void AudioManager::ChangeGlobalParameter(const Ref<AudioMixer>& mixer, std::string_view paramName,
                                         float value) {
    // The mixer is tried first. If it is empty or refuses the parameter, nothing is written and
    // the earlier saved value survives. The flush comes with each accepted change.
    if (mixer && mixer->SetParameter(paramName, value)) {
        Preferences::SetFloat(paramName, value);
        Preferences::Flush();
    }
}

float AudioManager::GetGlobalParameter(std::string_view paramName) const {
    return GetGlobalParameter(masterMixer, paramName);
}

float AudioManager::GetGlobalParameter(const Ref<AudioMixer>& mixer, std::string_view paramName) const {
    // An empty mixer and a parameter that can't be read both leave this empty. The fallback below
    // fills it, so the dereferences at the end are valid.
    std::optional<float> value = mixer ? mixer->GetParameter(paramName) : std::nullopt;
    if (!value) {
        LogWarning(Format("Can't read {} from its mixer, so the saved value is used", paramName));
        value = Preferences::GetFloat(paramName);
    }
    LogInfo(Format("{}={:.2f}", paramName, *value));
    return *value;
}

float AudioManager::GetGlobalVolume() const {
    return GetGlobalParameter(globalMasterVolumeParameter);
}

float AudioManager::GetGlobalMusicVolume() const {
    return GetGlobalParameter(GetMixerByName(musicMixerName), globalMusicVolumeParameter);
}

float AudioManager::GetGlobalSFXVolume() const {
    return GetGlobalParameter(GetMixerByName(sfxMixerName), globalSFXVolumeParameter);
}

void AudioManager::ChangeGlobalVolume(float decibels) {
    ChangeGlobalParameter(globalMasterVolumeParameter, decibels);
}

void AudioManager::ChangeGlobalMusicVolume(float decibels) {
    ChangeGlobalParameter(GetMixerByName(musicMixerName), globalMusicVolumeParameter, decibels);
}

// The same level goes to two mixers, the effects mixer and the master mixer, and is saved under
// two names. Each call succeeds or fails by itself, so a missing effects mixer does not hold back
// the focus volume.
void AudioManager::ChangeGlobalSFXVolume(float decibels) {
    ChangeGlobalParameter(GetMixerByName(sfxMixerName), globalSFXVolumeParameter, decibels);
    ChangeGlobalParameter(globalFocusVolumeParameter, decibels);
}

void AudioManager::OnCreate() {
    Singleton::OnCreate();
    Scenes::KeepAcrossLoads(Owner());
    // The manager's own transform stands in when no parent is set. This must come before the pool
    // is filled, because the pool receives the parent there.
    if (!audioSourcePoolParent) {
        audioSourcePoolParent = GetTransform();
    }
    audioSourcePool.InitWithSize(audioSourcePoolSize, audioSourcePoolParent);
    InitGlobalParameter(masterMixer, globalMasterVolumeParameter);
    InitGlobalParameter(GetMixerByName(musicMixerName), globalMusicVolumeParameter);
    InitGlobalParameter(GetMixerByName(sfxMixerName), globalSFXVolumeParameter);
    InitGlobalParameter(masterMixer, globalFocusVolumeParameter);
    // Set last, so `initialized` turns true after the pool is filled and the saved volumes are
    // applied.
    isInitialized = true;
}

void AudioManager::InitGlobalParameter(const Ref<AudioMixer>& mixer, std::string_view paramName) {
    constexpr float kLoudestDecibels = 20;
    // NaN needs its own test because it compares false with any limit. A saved 20 is kept, while
    // 25 is discarded. This happens even if the mixer is missing.
    if (const float saved = Preferences::GetFloat(paramName); std::isnan(saved) || saved > kLoudestDecibels) {
        Preferences::DiscardDamaged(paramName);
    }
    if (mixer) {
        // The value is read again because the one tested above may just have been discarded. It
        // goes straight to the mixer rather than through `ChangeGlobalParameter`, so start-up does
        // not write it back.
        const float value = Preferences::GetFloat(paramName);
        LogInfo(Format("Init {}.{} to {:.2f}", mixer->Name(), paramName, value));
        mixer->SetParameter(paramName, value);
    }
}
