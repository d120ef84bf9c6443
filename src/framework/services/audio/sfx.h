#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "framework/core/math/min_max_range.h"

/// A sound effect: one of its sounds is picked each time, and varied a little.
class SFX : public Asset {
public:
    /// Content may write it as its clip's path alone.
    struct Sound {
        static void Describe(Type<Sound>& type);
        void ReadFrom(const Node& node, Reader& reader);

        Ref<AudioClip> clip;
        float volume = 1;
        float pitch = 1;
    };

    static constexpr float minPitch = 0.05f;
    static constexpr float maxPitch = 10;

    static void Describe(Type<SFX>& type);

    int GetSoundAmount() const { return static_cast<int>(sounds.size()); }
    int GetRandomSoundIndex();
    /// The last sound with that clip, or -1.
    int GetSoundIndex(const Ref<AudioClip>& clip) const;
    bool GotAnyNullClip() const;

    const Ref<AudioClip>& GetAudioClip(int index) const { return sounds.at(index).clip; }
    /// These two draw a fresh offset at every call.
    float GetVolume(int index) const;
    float GetPitch(int index) const;
    float GetPanStereo() const { return panStereo; }
    bool GetLoop() const { return loop; }
    void GetSound(Ref<AudioClip>& clip, float& volume, float& pitch, float& pan);

    std::vector<Sound> sounds;
    float globalVolume = 1;
    bool randomizeVolume = false;
    MinMaxRange randomVolumeRange;  ///< Added to the volume.
    float globalPitch = 1;
    bool randomizePitch = false;
    MinMaxRange randomPitchRange;  ///< Added to the pitch.
    float panStereo = 0;
    bool loop = false;
    bool overrideSnapshot = false;
    float transitionDuration = 0.5f;  ///< Seconds of real time.
    Ref<AudioMixerSnapshot> snapshot;

private:
    bool nbSoundsChecked = false;
    bool onlyOneSound = false;
};
