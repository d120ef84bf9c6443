#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/data/asset.h"

namespace engine {

class AudioMixer;

/// What a group can do to the sound that passes through it: decibels, a cutoff in Hz, and a factor.
enum class AudioSetting { Volume, Lowpass, Pitch };

/// The combined effect of all the groups between a source and the output.
struct AudioRoute {
    static constexpr float kSilentVolume = -80;   ///< Decibels.
    static constexpr float kOpenLowpass = 22000;  ///< Hz.

    float gain = 1;
    float lowpass = kOpenLowpass;
    float pitch = 1;
};

/// A channel of a mixer, to which sources and other groups are routed.
class AudioMixerGroup : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    const Ref<AudioMixer>& Mixer() const { return mixer; }
    float Get(AudioSetting setting) const;
    AudioRoute Route() const;

private:
    friend class AudioMixer;
    friend class AudioMixerSnapshot;

    /// A setting's way from one snapshot to the next, in seconds of real time.
    struct Glide {
        float from = 0;
        float to = 0;
        double start = 0;
        float duration = 0;
    };

    struct Control {
        std::optional<Glide> glide;
        /// Set through an exposed parameter. Snapshots no longer move it.
        std::optional<float> held;
    };

    float Authored(AudioSetting setting) const;
    void GlideTo(AudioSetting setting, float value, float seconds);
    Control& ControlOf(AudioSetting setting) { return controls[static_cast<size_t>(setting)]; }

    Ref<AudioMixer> mixer;
    Ref<AudioMixerGroup> parent;  ///< Without one, the sound goes on to the mixer's output.
    float volume = 0;
    float lowpass = AudioRoute::kOpenLowpass;
    float pitch = 1;
    std::array<Control, 3> controls;
};

/// One setting of one group.
struct AudioParameter {
    static void Describe(Type<AudioParameter>& type);

    Ref<AudioMixerGroup> group;
    AudioSetting setting = AudioSetting::Volume;
};

/// A state of a mixer, written as its differences from the groups' own settings.
class AudioMixerSnapshot : public Asset {
public:
    struct Change : AudioParameter {
        static void Describe(Type<Change>& type);

        float value = 0;
    };

    static void Describe(Type<AudioMixerSnapshot>& type);

    /// Takes `seconds` of real time, from wherever the settings are now.
    void TransitionTo(float seconds) const;

private:
    Ref<AudioMixer> mixer;
    std::vector<Change> changes;
};

/// Groups that belong together, with the parameters and snapshots through which the game controls them.
class AudioMixer : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// The group of another mixer that this one feeds; empty for the last mixer.
    const Ref<AudioMixerGroup>& Output() const { return output; }
    const std::vector<Ref<AudioMixerSnapshot>>& Snapshots() const { return snapshots; }
    Ref<AudioMixerSnapshot> FindSnapshot(std::string_view name) const;

    /// Both fail if no parameter of that name is exposed.
    std::optional<float> GetParameter(std::string_view name) const;
    bool SetParameter(std::string_view name, float value);

private:
    const AudioParameter* FindExposed(std::string_view name) const;

    Ref<AudioMixerGroup> output;
    std::map<std::string, AudioParameter, std::less<>> exposed;
    std::vector<Ref<AudioMixerSnapshot>> snapshots;
};

}  // namespace engine
