#pragma once

#include "engine/audio/audio_source.h"
#include "framework/core/components/qxf_component.h"
#include "framework/services/audio/sfx.h"

/// The source of an effect that was started, to read or adjust. It tests false once the effect is over, when
/// the source may already be playing something else.
class SFXHandle {
public:
    SFXHandle() = default;
    SFXHandle(Ref<AudioSource> source, RoutineHandle watcher)
        : source(std::move(source)), watcher(std::move(watcher)) {}

    Ref<AudioSource> Source() const { return watcher.IsRunning() ? source : nullptr; }
    explicit operator bool() const { return static_cast<bool>(Source()); }
    Ref<AudioSource> operator->() const { return Source(); }

private:
    Ref<AudioSource> source;
    RoutineHandle watcher;
};

/// Plays effects on the audio manager's sources, and gives each back when its sound is over.
class SFXAbstractPlayer : public QXFComponent {
public:
    virtual void StopAll();
    /// Every running instance of it.
    virtual void Stop(const Ref<SFX>& sfx);
    virtual void StopAudioSource(const Ref<AudioSource>& source);

    /// Both change only the newest running instance.
    void SetPitch(const Ref<SFX>& sfx, float pitch);
    void SetVolume(const Ref<SFX>& sfx, float volume);
    bool IsPlaying(const Ref<SFX>& sfx) const { return static_cast<bool>(NewestSourceOf(sfx)); }

protected:
    void OnDisable() override { StopAll(); }

    virtual Ref<AudioSource> GetAndSetupAudioSource(const Ref<SFX>& sfx,
                                                    const Ref<AudioMixerGroup>& mixerGroup);
    virtual void SetupAudioSource(const Ref<AudioSource>& source, const Ref<SFX>& sfx, int soundIndex,
                                  bool getAudioClip);
    /// Plays nothing, and says nothing, without an effect, a sound in it, a group or an audio manager.
    virtual SFXHandle Internal_Play(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup);
    virtual SFXHandle Internal_PlayNoOverlap(const Ref<SFX>& sfx, const Ref<AudioMixerGroup>& mixerGroup);
    virtual Routine WaitForEndOfSound(Ref<AudioSource> source);
    virtual Routine LoopingSound(Ref<AudioSource> source, Ref<SFX> sfx);

private:
    struct SFXPlaying {
        Ref<SFX> sfx;
        Ref<AudioSource> audioSource;
        RoutineHandle routine;
    };

    Ref<AudioSource> NewestSourceOf(const Ref<SFX>& sfx) const;
    void Release(size_t index);

    std::vector<SFXPlaying> currentlyPlaying;  ///< Oldest first.
};

/// The player of one scene object, whose effects end when it is disabled.
class SFXPlayer : public SFXAbstractPlayer {
public:
    static void Describe(Type<SFXPlayer>& type);

    SFXHandle Play(const Ref<SFX>& sfx) { return Internal_Play(sfx, audioMixerGroup); }
    SFXHandle PlayNoOverlap(const Ref<SFX>& sfx) { return Internal_PlayNoOverlap(sfx, audioMixerGroup); }

protected:
    void OnEnable() override { Play(playThisOnEnable); }

private:
    Ref<AudioMixerGroup> audioMixerGroup;
    Ref<SFX> playThisOnEnable;
};
