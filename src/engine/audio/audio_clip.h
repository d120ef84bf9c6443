#pragma once

#include "engine/data/asset.h"

namespace engine {

struct Waveform;

/// A sound from a WAV or Vorbis file, decoded as it loads if it is short, and else on first use. A damaged
/// one logs an error at its first use, and is empty.
class AudioClip : public Asset {
public:
    static Ref<AudioClip> FromWaveform(Waveform waveform);

    /// Seconds, at pitch 1.
    float Length();
    /// Never null. The device's thread shares it.
    const std::shared_ptr<const Waveform>& GetWaveform();

private:
    std::shared_ptr<const Waveform> waveform;
};

}  // namespace engine
