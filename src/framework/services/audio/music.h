#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "framework/core/prelude.h"

/// A piece of music: an optional intro, played once, and a main part.
class Music : public Asset {
public:
    static void Describe(Type<Music>& type);

    Ref<AudioClip> intro;
    Ref<AudioClip> main;
    Ref<AudioMixerGroup> audioMixerGroup;
    bool loop = true;
    float volume = 1;
    float pitch = 1;
    float panStereo = 0;
};
