#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/waveform.h"
#include "engine/core/math.h"

namespace engine {

constexpr int kToneRate = 32000;
constexpr float kToneAmplitude = 0.5f;

inline Waveform MakeTone(float hertz, float seconds) {
    Waveform tone{kToneRate, 1};
    for (int i = 0; i < RoundToInt(seconds * kToneRate); ++i) {
        tone.samples.push_back(std::sin(2. * kPi * hertz * i / kToneRate) * kToneAmplitude * 32767);
    }
    return tone;
}

/// What comes out of the mixer next.
struct Heard {
    Vector2 peak;     ///< Left and right.
    float hertz = 0;  ///< Of a pure tone on the left.
};

/// Listens for a tenth of a second, after changes have had `settling` seconds to take effect.
inline Heard Listen(float settling = 0.3f) {
    constexpr float kSeconds = 0.1f;
    std::vector<float> samples(2 * RoundToInt(settling * Audio::kSampleRate));
    Audio::Mix(samples);
    samples.resize(2 * RoundToInt(kSeconds * Audio::kSampleRate));
    Audio::Mix(samples);
    Heard heard;
    for (size_t i = 2; i < samples.size(); i += 2) {
        heard.peak = glm::max(heard.peak, glm::abs(Vector2(samples[i], samples[i + 1])));
        heard.hertz += samples[i - 2] < 0 && samples[i] >= 0 ? 1 / kSeconds : 0;
    }
    return heard;
}

}  // namespace engine
