/*
 * Renders a score's notes into one stereo buffer, then shapes its ending and sets its volume.
 * MixDown plays the notes, lengthens the buffer for any reverb, and wraps, cuts or trims the tail.
 * The gain is worked out last, since echoes, overlaid tails and fades all change the peak and the
 * loudness it rests on.
 */
#include "mixdown.h"

#include "engine/core/random.h"

using namespace engine;

namespace {

constexpr float kHighestPeak = 0.8f;
constexpr float kLoudnessWindow = 0.15f;  ///< Seconds.
constexpr float kTailEnd = 0.004f;        ///< As a share of the peak.
constexpr float kFadeOut = 0.04f;         ///< Seconds.
/// No two notes are played quite alike.
constexpr float kUnevenGain = 0.1f;
constexpr float kUnevenStart = 0.004f;  ///< Seconds.

float PeakOf(StereoFrame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float PeakOf(const Stereo& sound) {
    float peak = 0;
    for (const StereoFrame& frame : sound) {
        peak = std::max(peak, PeakOf(frame));
    }
    return peak;
}

/// The root mean square of the loudest stretch.
float LoudnessOf(const Stereo& sound) {
    const size_t window = SamplesIn(kLoudnessWindow);
    auto power = [&](size_t i) {
        return (sound[i].left * sound[i].left + sound[i].right * sound[i].right) / 2;
    };
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        // Adds the newest frame and drops the one that leaves the window, so the cost does not
        // grow with the window's length.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        most = std::max(most, energy);
    }
    // Divides by the whole window even if the sound is shorter: 2400 steady frames in a window of
    // 4800 measure about 0.71 of their level.
    return static_cast<float>(std::sqrt(most / window));
}

void Scale(StereoFrame& frame, float gain) {
    frame.left *= gain;
    frame.right *= gain;
}

Stereo PlayNotes(const Score& score) {
    Stereo sound(SamplesIn(score.seconds));
    std::map<Instrument, std::map<Tone, Mono>> played;
    RandomSource random;
    for (const Note& note : score.notes) {
        // A tone that recurs on the same instrument is rendered once and mixed in again.
        Mono& samples = played[note.instrument][note.tone];
        if (samples.empty()) {
            samples = note.instrument(note.tone);
        }
        const size_t start = SamplesIn(note.start + random.Range(0.f, kUnevenStart));
        const float gain = note.gain * (1 + random.Range(-kUnevenGain, kUnevenGain));
        // Turns a pan of -1 to 1 into 0 to 90 degrees, which keeps the power even: the middle
        // gives both sides 0.707.
        const float angle = (note.pan + 1) * kPi / 4;
        const StereoFrame gains{gain * std::cos(angle), gain * std::sin(angle)};
        sound.resize(std::max(sound.size(), start + samples.size()));
        // Must follow the resize, which may move the frames.
        StereoFrame* frame = sound.data() + start;
        for (const float sample : samples) {
            frame->left += sample * gains.left;
            frame->right += sample * gains.right;
            ++frame;
        }
    }
    return sound;
}

void WrapTail(Stereo& sound, size_t length) {
    // A tail longer than the loop goes round repeatedly: with a `length` of 100, frame 250 lands
    // on 50. `length` must not be 0.
    for (size_t i = length; i < sound.size(); ++i) {
        sound[i % length].left += sound[i].left;
        sound[i % length].right += sound[i].right;
    }
    sound.resize(length);
}

void FadeOutAt(Stereo& sound, size_t length) {
    sound.resize(length);
    const size_t fade = std::min(length, SamplesIn(kFadeOut));
    for (size_t i = 0; i < fade; ++i) {
        Scale(sound[length - 1 - i], static_cast<float>(i) / fade);
    }
}

size_t AudibleLength(const Stereo& sound) {
    const float faintest = PeakOf(sound) * kTailEnd;
    auto isAudible = [&](StereoFrame frame) { return PeakOf(frame) > faintest; };
    // Counts up to the last audible frame and adds room for the fade, which therefore leaves the
    // audible part untouched.
    return sound.rend() - std::find_if(sound.rbegin(), sound.rend(), isAudible) + SamplesIn(kFadeOut);
}

}  // namespace

Stereo MixDown(const Score& score) {
    Stereo sound = PlayNotes(score);
    if (score.reverb > 0) {
        sound.resize(sound.size() + SamplesIn(kReverbTime));
        AddReverb(sound, score.reverb);
    }
    const size_t written = std::max<size_t>(1, SamplesIn(score.seconds));
    if (score.ending == Score::Ending::Loop) {
        WrapTail(sound, written);
    } else {
        FadeOutAt(sound, score.ending == Score::Ending::Cut ? written : AudibleLength(sound));
    }
    const float peak = PeakOf(sound);
    if (!(peak > 0)) {
        throw std::runtime_error(score.name + " is silent");
    }
    // The smaller gain wins. At level -20 the target is 0.1, so a loudness of 0.05 asks for 2, but
    // a peak of 0.5 allows only 1.6.
    const float gain = std::min(std::pow(10.f, score.level / 20) / LoudnessOf(sound), kHighestPeak / peak);
    for (StereoFrame& frame : sound) {
        Scale(frame, gain);
    }
    return sound;
}
