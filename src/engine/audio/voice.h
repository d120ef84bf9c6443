#pragma once

#include <memory>
#include <span>

#include "engine/audio/waveform.h"
#include "engine/core/math.h"

namespace engine {

/// All that the device's thread needs to know of a source, so that it never touches a scene object.
struct Voice {
    static constexpr float kLowestCutoff = 10;

    uint64_t id = 0;
    std::shared_ptr<const Waveform> waveform;
    double start = 0;  ///< Seconds into the waveform.
    Vector2 gain;      ///< Left and right.
    float pitch = 1;
    float lowpass = 0;  ///< Hz.
    bool loop = false;
    bool paused = false;
};

/// Replaces the voices that `Audio::Mix` plays. One whose id was there before goes on from where it is.
void SubmitVoices(std::span<const Voice> voices);

/// Turns a voice into output. Changes of gain and cutoff are spread over a few milliseconds, against clicks.
class VoicePlayer {
public:
    explicit VoicePlayer(const Voice& voice);

    void Follow(const Voice& changed) { voice = changed; }
    /// Fades out for good.
    void Release() { voice.paused = true; }
    bool IsSounding() const { return hasBegun && !IsPastEnd() && gain != Vector2(0); }

    void AddTo(std::span<float> samples, bool allPaused);

private:
    bool IsPastEnd() const { return cursor >= static_cast<double>(voice.waveform->Frames()); }
    Vector2 FrameAt(ptrdiff_t index) const;
    Vector2 Interpolate() const;
    void TuneFilter();
    Vector2 Filter(Vector2 input);

    Voice voice;
    double cursor = 0;  ///< In frames of the waveform.
    bool hasBegun = false;
    Vector2 gain;
    float cutoff = 0;
    /// A two-pole state-variable filter, which stays stable while its cutoff moves.
    float warpedCutoff = 0;
    Vector2 bandState;
    Vector2 lowState;
};

}  // namespace engine
