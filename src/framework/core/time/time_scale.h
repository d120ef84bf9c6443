#pragma once

#include "framework/core/prelude.h"

/// Pauses that nest: the first remembers the running time scale, and the last `Play` restores it.
/// Misuse throws `std::logic_error`.
class TimeScale {
public:
    /// One owner's pause, which is released at most once, and not at all after a `Reset` has forgotten it.
    class Hold {
    public:
        void Take();
        void Release();

    private:
        std::optional<int> takenInRound;
    };

    static void Describe(Type<TimeScale>& type);

    static void Pause();
    static void Play();
    /// Sets a scale above 0. The count of pauses stays as it is.
    static void Force(float scale);
    /// After a `Force` that let time run for a while: stops it again if pauses are still held.
    static void ResumePauses();
    static void Set(float scale);
    /// Forgets every pause and runs at 1.
    static void Reset();

    /// A fade: between `StartLerp` and `EndLerp`, `Lerp` sets a fraction of the scale at the start.
    static void StartLerp();
    static void Lerp(float t);
    static void EndLerp();

    static void SaveTimeScale();
    static void RestoreTimeScale();
    /// No history of the changes is kept.
    static void AddHistory() {}
    static std::string GetHistory() { return ""; }

    // Debug commands, and the label of `SetTimeScale`.
    static void SpeedUpTime();
    static void SlowDownTime();
    static void SetTimeScale(float scale);
    static void PauseTime();
    static void ResetTime();
    static void ShowTimeHistory();
    static std::string ShowTimeScale();

private:
    static inline int pauseCount = 0;
    static inline int round = 0;  ///< Rises at every `Reset`.
    static inline float previousTimeScale = 0;
    static inline bool lerpStarted = false;
};
