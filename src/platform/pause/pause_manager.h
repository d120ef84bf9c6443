#pragma once

/// The game-wide "paused" flag. It is independent of the time scale, which others may stop and start too.
class PauseManager {
public:
    static bool IsPaused() { return paused; }
    /// A change pauses or plays `TimeScale` and raises `pauseChanged`; a repeated value does nothing.
    static void SetIsPaused(bool value);

private:
    static inline bool paused = false;
};
