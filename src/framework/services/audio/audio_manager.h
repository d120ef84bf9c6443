#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "framework/core/components/singleton.h"
#include "framework/core/pools/abstract_pool.h"

/// Audio sources that are reset when they are handed out, and silenced when they come back.
class AudioSourcePool : public AbstractBehaviourPool<AudioSource> {
protected:
    void OnObjectSpawned(const Ref<AudioSource>& source) override;
    void OnObjectDespawned(const Ref<AudioSource>& source) override;
};

/// Holds the mixers, keeps the player's volumes, and lends out audio sources. Volumes are in decibels.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(Type<AudioManager>& type);

    bool initialized() const { return isInitialized; }
    void SanityCheck() override;

    /// The source is the caller's until it gives it back with `Stop`.
    virtual Ref<AudioSource> Play(const Ref<AudioClip>& clip, const Ref<AudioMixerGroup>& mixerGroup);
    virtual Ref<AudioSource> GetAndSetupAudioSource(const Ref<AudioClip>& clip,
                                                    const Ref<AudioMixerGroup>& mixerGroup);
    virtual void Stop(const Ref<AudioSource>& source);

    /// Durations are seconds of real time.
    virtual void ApplySnapshot(const Ref<AudioMixerSnapshot>& snapshot, float duration);
    virtual void ApplySnapshot(const Ref<AudioMixer>& mixer, std::string_view snapshotName, float duration);
    virtual void ResetSnapshot(float duration);

    /// Empty, with an error, if no child mixer has that name.
    virtual Ref<AudioMixer> GetMixerByName(std::string_view name) const;
    Ref<AudioMixerGroup> GetFocusMixerGroup() const;

    /// The value is saved under the parameter's name, if the mixer exposes it.
    virtual void ChangeGlobalParameter(std::string_view paramName, float value);
    virtual void ChangeGlobalParameter(const Ref<AudioMixer>& mixer, std::string_view paramName, float value);
    /// The saved value, with a warning, if the mixer does not expose it.
    float GetGlobalParameter(std::string_view paramName) const;
    float GetGlobalParameter(const Ref<AudioMixer>& mixer, std::string_view paramName) const;

    float GetGlobalVolume() const;
    float GetGlobalMusicVolume() const;
    float GetGlobalSFXVolume() const;
    virtual void ChangeGlobalVolume(float decibels);
    void ChangeGlobalMusicVolume(float decibels);
    /// The volume of focused effects follows.
    void ChangeGlobalSFXVolume(float decibels);

protected:
    void OnCreate() override;

private:
    static void InitGlobalParameter(const Ref<AudioMixer>& mixer, std::string_view paramName);

    AudioSourcePool audioSourcePool;
    Ref<AudioMixer> masterMixer;
    std::string masterGroupName = "Master";
    std::vector<Ref<AudioMixer>> childrenMixers;
    std::string globalMasterVolumeParameter = "GlobalMasterVolume";
    std::string globalMusicVolumeParameter = "GlobalMusicVolume";
    std::string globalSFXVolumeParameter = "GlobalSFXVolume";
    std::string globalFocusVolumeParameter = "GlobalFocusVolume";
    std::string defaultSnapshotName = "Normal";
    std::string focusMixerName = "Focus";
    std::string musicMixerName = "Musics";
    std::string sfxMixerName = "Sound Effects";
    int audioSourcePoolSize = 30;
    Ref<Transform> audioSourcePoolParent;
    bool isInitialized = false;
};
