#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Samples a second, in everything that is baked.
constexpr int kRate = 32000;

using Mono = std::vector<float>;

inline size_t SamplesIn(double seconds) {
    return static_cast<size_t>(seconds * kRate + 0.5);
}

/// What an instrument is asked to play. Pitches are in semitones, with 69 for the A of 440 Hz.
struct Tone {
    auto operator<=>(const Tone&) const = default;

    float pitch = 69;
    float endPitch = 69;  ///< Struck and plucked instruments cannot glide to it.
    float seconds = 0;    ///< How long it is held; most instruments ring on after that.
    std::string vowels;   ///< Those that a voice passes through, from "aeiou".
};

using Instrument = Mono (*)(const Tone& tone);

/// Null if there is none of that name.
Instrument FindInstrument(std::string_view name);
