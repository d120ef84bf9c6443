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

/// A 16-bit PCM WAV file.
inline std::string EncodeWav(const Waveform& sound) {
    const auto put = [](std::string& to, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            to += static_cast<char>(value >> (8 * i));
        }
    };
    const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * sizeof(int16_t));
    const auto frameBytes = static_cast<uint32_t>(sound.channels * sizeof(int16_t));
    std::string file = "RIFF";
    put(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    put(file, 16, 4);
    put(file, 1, 2);
    put(file, sound.channels, 2);
    put(file, sound.rate, 4);
    put(file, sound.rate * frameBytes, 4);
    put(file, frameBytes, 2);
    put(file, 16, 2);
    file += "data";
    put(file, dataBytes, 4);
    for (const int16_t sample : sound.samples) {
        put(file, static_cast<uint16_t>(sample), 2);
    }
    return file;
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
