#pragma once

#include <cstdint>
#include <filesystem>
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

/// What the decoders need of the sound library. It must have run on the main thread before any decoding on
/// another; the decoders call it too, and only the first call has an effect.
void SetUpDecoding();

/// Reads the file itself, which spares a copy of a whole music. Throws if it is damaged.
Waveform DecodeWav(const std::filesystem::path& path);
/// Takes a file's bytes, which may also hold a video. Throws if they are damaged.
Waveform DecodeVorbis(std::string_view bytes);
/// A WAV file, or else a Vorbis one. Throws if it is damaged or cannot be read.
Waveform DecodeFile(const std::filesystem::path& path);

}  // namespace engine
