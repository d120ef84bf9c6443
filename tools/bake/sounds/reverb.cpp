#include "reverb.h"

#include "instruments.h"

namespace {

/// In samples. They are primes, so that the echoes never fall together.
constexpr std::array kEchoLengths = {743, 919, 1103, 1289, 1511, 1741, 1949, 2251};
constexpr std::array kScatterLengths = {113, 179, 337};
constexpr float kScatter = 0.6f;
/// The share of the treble that survives each echo.
constexpr float kBrightness = 0.6f;
/// Bass is kept out of the room, where it would only rumble.
constexpr float kBassFollow = 0.04f;
/// Keeps the dying echoes out of the denormal numbers, which are slow.
constexpr float kFloor = 1e-12f;

/// Runs `sound` through an all-pass filter, which smears each click into many.
void Scatter(Mono& sound, size_t length) {
    Mono delayed(length);
    size_t at = 0;
    for (float& sample : sound) {
        const float fed = sample + kScatter * delayed[at] + kFloor;
        sample = std::exchange(delayed[at], fed) - kScatter * fed;
        at = at + 1 < length ? at + 1 : 0;
    }
}

Mono RoomInput(const Stereo& sound) {
    Mono input;
    input.reserve(sound.size());
    float bass = 0;
    for (const StereoFrame& frame : sound) {
        const float middle = (frame.left + frame.right) / 2 + kFloor;
        bass += kBassFollow * (middle - bass);
        input.push_back(middle - bass);
    }
    for (const int length : kScatterLengths) {
        Scatter(input, length);
    }
    return input;
}

/// A delay that loses a little of the sound, and more of its treble.
struct Echo {
    explicit Echo(int length) : delayed(length), loss(std::pow(0.001f, length / (kReverbTime * kRate))) {}

    Mono delayed;
    float loss;
    size_t at = 0;
    float output = 0;
};

}  // namespace

void AddReverb(Stereo& sound, float amount) {
    const Mono input = RoomInput(sound);
    std::vector<Echo> echoes(kEchoLengths.begin(), kEchoLengths.end());
    for (size_t i = 0; i < sound.size(); ++i) {
        std::array<float, 2> sides{};
        size_t side = 0;
        for (Echo& echo : echoes) {
            echo.output += kBrightness * (echo.delayed[echo.at] * echo.loss - echo.output);
            sides[side++ % 2] += echo.output;
        }
        // A reflection that feeds every echo into all the others, and keeps their energy.
        const float fed = input[i] + kFloor - (sides[0] + sides[1]) * 2 / kEchoLengths.size();
        for (Echo& echo : echoes) {
            echo.delayed[echo.at] = echo.output + fed;
            echo.at = echo.at + 1 < echo.delayed.size() ? echo.at + 1 : 0;
        }
        sound[i].left += sides[0] * amount / 2;
        sound[i].right += sides[1] * amount / 2;
    }
}
