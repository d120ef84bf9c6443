#pragma once

#include "engine/audio/audio_source.h"
#include "framework/core/components/singleton.h"
#include "framework/services/audio/music.h"

/// Plays one music at a time. Fades and waits run in real time, and a pause does not lengthen them.
/// A missing music, or an unknown name or index, is ignored.
class MusicManager : public Singleton<MusicManager> {
public:
    static void Describe(Type<MusicManager>& type);

    /// Starting a music also opens the low-pass.
    void Play(std::string_view musicName, bool crossFade);
    void Play(int musicIndex, bool crossFade);
    void Play(const Ref<Music>& music, bool crossFade);
    void FadeIn(const Ref<Music>& music);
    /// Plays `music` once, and then returns to the present one where it was left.
    void InterruptWithMusic(const Ref<Music>& music, bool crossFade);
    /// With a `specificClip`, a music that is fading in is spared unless it is playing that clip.
    void Stop(bool fadeOut, const Ref<AudioClip>& specificClip = {});

    void Pause();
    void UnPause();
    void Resume() { UnPause(); }

    void ChangeMusicVolume(float decibels);
    void LowPassMusic(float hertz);
    void ResetLowpassMusic() { LowPassMusic(AudioRoute::kOpenLowpass); }

    /// During a cross-fade, still the outgoing one.
    const Ref<Music>& CurrentMusic() const { return currentMusic; }
    const Ref<AudioSource>& SourcePlaying() const { return sourcePlaying; }

protected:
    Routine Init() override;

private:
    void Internal_Play(Ref<Music> music, bool crossFade, bool skipIntro);
    void CancelCrossFade();
    void FinishCrossFade(const Ref<Music>& music, bool skipIntro);
    float CrossFadeSeconds() const { return crossFadeDuration / 1000.f; }

    Routine MusicPlaying(Ref<Music> music, bool skipIntro);
    Routine StartPlayingNextMusic(Ref<Music> music, bool skipIntro);
    Routine FadeInMusic();
    Routine StopWithFadeOut(Ref<AudioSource> source, Ref<Music> music);
    Routine InterruptCurrentMusic(Ref<Music> newMusic, bool crossFade);

    std::vector<Ref<Music>> musics;
    int crossFadeDuration = 500;  ///< Milliseconds.
    int fadeOutDuration = 500;    ///< Milliseconds.
    Ref<AudioMixerGroup> musicMasterMixer;

    Ref<Music> currentMusic;
    Ref<AudioSource> sourcePlaying;
    Ref<AudioSource> sourceNext;
    RoutineHandle routineMusicPlaying;
    RoutineHandle routineNextMusicPlaying;
    RoutineHandle routineInterruptCurrentMusic;
    bool musicPaused = false;
};
