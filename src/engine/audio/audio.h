#pragma once

#include <span>

namespace engine {

/// The sound output as a whole. Sources keep time by the engine's real-time clock whether or not a device is
/// open, so the game behaves the same without one.
class Audio {
public:
    static constexpr int kSampleRate = 48000;

    /// Without a usable device it warns, and the game is silent.
    static void OpenDevice();
    static void CloseDevice();

    /// While set, every source is silent and holds its position.
    static bool IsPaused();
    static void SetPaused(bool value);

    /// Mixes the next stretch of what was playing at the last frame's end, as left and right samples in turn.
    /// An open device calls this from its own thread.
    static void Mix(std::span<float> samples);
};

}  // namespace engine
