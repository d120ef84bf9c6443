#pragma once

#include <filesystem>

#include "engine/data/asset.h"

namespace engine {

class SoundDecoding;
struct Waveform;

/// A sound from a WAV or Vorbis file. It is decoded on the sound decoder's thread from the moment it loads,
/// so that neither loading nor its first use holds up a frame for a whole music; a first use that comes
/// sooner waits for it. A damaged one logs an error at its first use, and is empty.
class AudioClip : public Asset {
public:
    static Ref<AudioClip> FromWaveform(Waveform waveform);
    /// Begins to decode the file.
    static Ref<AudioClip> FromFile(const std::filesystem::path& file);

    /// Seconds, at pitch 1.
    float Length();
    /// Never null. The device's thread shares it.
    const std::shared_ptr<const Waveform>& GetWaveform();

private:
    std::shared_ptr<const Waveform> waveform;
    /// Until the first use, the decoding of the file, if it has begun.
    std::shared_ptr<SoundDecoding> decoding;
};

}  // namespace engine
