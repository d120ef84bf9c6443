#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
struct AudioRoute;
struct Voice;

/// Plays one clip at a time, in real time, whatever the time scale. Disabling it stops it.
class AudioSource : public Component {
public:
    static constexpr float kHighestPitch = 10;

    static void Describe(Type<AudioSource>& type);

    const Ref<AudioClip>& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(const Ref<AudioClip>& value);
    /// Without a group the sound goes straight to the output.
    const Ref<AudioMixerGroup>& Group() const { return group; }
    void SetGroup(const Ref<AudioMixerGroup>& value) { group = value; }

    bool Loops() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Held to 0..1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// Held to 0..`kHighestPitch`.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    /// From -1, left, to 1, right.
    float Pan() const { return pan; }
    void SetPan(float value);
    /// Seconds into the clip. Set while stopped, it is where the next `Play` begins.
    float Position() const { return static_cast<float>(position); }
    void SetPosition(float seconds);

    /// Resumes if paused, and starts over if playing. Does nothing without a clip, or while disabled.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    /// False while this source is paused, but not while all audio is.
    bool IsPlaying() const { return state == State::Playing; }

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    /// An `Ended` source has reached its clip's end, where the device, a little behind, may not be yet.
    enum class State { Stopped, Playing, Paused, Ended };

    static void AdvanceAll();
    static void SubmitAll();
    static const bool systemsAdded;

    void BeginVoice();
    void Advance(double seconds);
    AudioRoute Route() const;
    Voice MakeVoice() const;

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> group;
    bool playOnEnable = false;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    float pan = 0;

    State state = State::Stopped;
    double position = 0;
    uint64_t voiceId = 0;   ///< New for each start and each jump.
    double voiceStart = 0;  ///< The position at which that voice began.
};

}  // namespace engine
