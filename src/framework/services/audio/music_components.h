#pragma once

#include "framework/core/components/singleton.h"
#include "framework/services/audio/music.h"

/// Holds a music for content to find.
class MusicReference : public Singleton<MusicReference> {
public:
    static void Describe(Type<MusicReference>& type);

    Ref<Music> asset;
};

/// Fades in a location's music.
class MusicPlayer : public QXFComponent {
public:
    enum class eStart { OnEnable, OnStartOfShift, OnStartOfInterrogation };

    static void Describe(Type<MusicPlayer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayMusic();

    eStart startMusicOn = eStart::OnEnable;
    Ref<Music> locationMusic;
};

/// Muffles the music while it is enabled.
class MusicLowpasser : public QXFComponent {
public:
    static void Describe(Type<MusicLowpasser>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float lowpassFrequency = 800;  ///< Hz.
};

/// Shifts the pitch of a group's mixer, until it is disabled.
class AudioPitcher : public QXFComponent {
public:
    static void Describe(Type<AudioPitcher>& type);

    void SetPitch();
    void ResetPitch();

protected:
    void OnEnable() override;
    void OnDisable() override { ResetPitch(); }

private:
    Ref<AudioMixerGroup> audioMixerGroup;
    float pitchValue = 1;
    bool pitchOnEnable = false;
};
