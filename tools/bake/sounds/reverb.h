#pragma once

#include <vector>

struct StereoFrame {
    float left = 0;
    float right = 0;
};

using Stereo = std::vector<StereoFrame>;

/// How long the room goes on sounding, in seconds.
constexpr float kReverbTime = 1.4f;

/// Adds the echoes of a plastered room; an `amount` of 1 makes them about as loud as the sound itself.
void AddReverb(Stereo& sound, float amount);
