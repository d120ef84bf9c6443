#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded sound.
struct Waveform {
    /// A frame is one sample of each channel.
    size_t Frames() const { return samples.size() / channels; }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }

    int rate = 1;      ///< Frames a second.
    int channels = 1;  ///< One or two.
    std::vector<int16_t> samples;
};

/// These take a file's bytes, and throw if it is damaged. Vorbis may share its file with a video.
Waveform DecodeWav(std::string_view bytes);
Waveform DecodeVorbis(std::string_view bytes);

}  // namespace engine
