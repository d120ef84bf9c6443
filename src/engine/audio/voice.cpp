/*
 * Resamples a waveform to the output rate, filters it and adds it to interleaved stereo output.
 * `AddTo` drives the rest: for each frame it eases the gain and the cutoff, interpolates at the
 * cursor, filters the result and scales it. Cursor, gain and filter state carry over between
 * calls, so that successive buffers join without a click.
 */
#include "engine/audio/voice.h"

#include "engine/audio/audio.h"

namespace engine {
namespace {

constexpr float kFullScale = 32768;
/// The share of the way to their goals that the gain and the cutoff go with each output frame.
constexpr float kGainEase = 1 / (0.003f * Audio::kSampleRate);
constexpr float kCutoffEase = 1 / (0.04f * Audio::kSampleRate);
constexpr float kInaudibleGain = 1e-4f;
/// Keeps the filter's state out of the denormal numbers, which are slow.
constexpr float kFilterFloor = 1e-15f;

}  // namespace

VoicePlayer::VoicePlayer(const Voice& voice)
    : voice(voice),
      cursor(voice.start * voice.waveform->rate),
      // A sound's own attack is kept; one that is entered in the middle fades in.
      gain(voice.start == 0 && !voice.paused ? voice.gain : Vector2(0)),
      cutoff(voice.lowpass) {
    TuneFilter();
}

void VoicePlayer::AddTo(std::span<float> samples, bool allPaused) {
    const bool halting = allPaused || voice.paused;
    const Vector2 goal = halting ? Vector2(0) : voice.gain;
    // Waveform frames per output frame: a waveform at twice the output rate, played at pitch 0.5,
    // gives 1.
    const double step = static_cast<double>(voice.pitch) * voice.waveform->rate / Audio::kSampleRate;
    hasBegun = true;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        // The overshoot is kept, so that the loop stays in time: with 100 frames, 100.5 becomes
        // 0.5.
        if (voice.loop && IsPastEnd()) {
            cursor = std::fmod(cursor, voice.waveform->Frames());
        }
        // Easing alone might never arrive. The snap makes `gain == goal` come true, which ends a
        // fade and lets `IsSounding` turn false.
        gain = Distance(gain, goal) > kInaudibleGain ? LerpUnclamped(gain, goal, kGainEase) : goal;
        // Leaving before the cursor moves lets a paused voice resume where it fell silent.
        if (IsPastEnd() || (halting && gain == goal)) {
            return;
        }
        if (std::abs(cutoff - voice.lowpass) > cutoff * 0.001f) {
            // Eased by ratio, as pitch is heard: halfway from 1000 to 4000 Hz lies 2000. Both
            // cutoffs must be above zero.
            cutoff *= std::pow(voice.lowpass / cutoff, kCutoffEase);
            TuneFilter();
        }
        const Vector2 frame = Filter(Interpolate()) * gain;
        samples[i] += frame.x;
        samples[i + 1] += frame.y;
        cursor += step;
    }
}

Vector2 VoicePlayer::FrameAt(ptrdiff_t index) const {
    const Waveform& sound = *voice.waveform;
    const auto frames = static_cast<ptrdiff_t>(sound.Frames());
    // Interpolation reads one frame before the cursor and two after it. In a loop of 100 frames,
    // -1 becomes 99 and 101 becomes 1; otherwise silence surrounds the sound.
    if (index < 0 || index >= frames) {
        if (!voice.loop) {
            return {};
        }
        index = (index + frames) % frames;
    }
    const int16_t* frame = &sound.samples[index * sound.channels];
    // In mono both indices are 0, so both sides get the same sample.
    return Vector2(frame[0], frame[sound.channels - 1]) / kFullScale;
}

Vector2 VoicePlayer::Interpolate() const {
    const auto index = static_cast<ptrdiff_t>(cursor);
    const auto t = static_cast<float>(cursor - static_cast<double>(index));
    const Vector2 a = FrameAt(index - 1);
    const Vector2 b = FrameAt(index);
    const Vector2 c = FrameAt(index + 1);
    const Vector2 d = FrameAt(index + 2);
    // The Catmull-Rom cubic through the four frames.
    return b + t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

void VoicePlayer::TuneFilter() {
    // The tangent makes up for the bending of frequencies in a digital filter. The cutoff must
    // stay below half the sample rate, where the tangent has its pole.
    warpedCutoff = std::tan(kPi * cutoff / Audio::kSampleRate);
}

Vector2 VoicePlayer::Filter(Vector2 input) {
    const float g = warpedCutoff;
    // Band and low depend on each other within one frame; the division solves for both at once,
    // without a delay between them.
    const Vector2 band =
        (bandState + g * (input + kFilterFloor - lowState)) / (1 + g * (g + std::numbers::sqrt2_v<float>));
    const Vector2 low = lowState + g * band;
    bandState = 2.f * band - bandState;
    lowState = 2.f * low - lowState;
    return low;
}

}  // namespace engine
