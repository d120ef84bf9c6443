/*
 * Synthesises single notes: FindInstrument picks a function by name, which turns a Tone into mono
 * samples. Struck and plucked sounds add up dying sines through AddMode; noises send random
 * numbers through a band filter; held sounds store one cycle of a wave with MakeCycle and let Hold
 * read it at the note's pitch. Shaped fades the ends and Layered mixes parts. No state is carried
 * from one note to the next.
 */
#include "instruments.h"

#include "engine/core/random.h"

using namespace engine;

namespace {

constexpr float kTurn = 2 * kPi;
// Below half the sample rate, above which a partial would fold back as a false lower tone.
constexpr float kHighestPartial = 0.42f * kRate;
constexpr float kInaudible = 3e-4f;

// Pitches count semitones, with 69 at 440 Hz; 60 gives about 261.6 Hz.
float Hertz(float pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

float TimeOf(size_t sample) {
    return static_cast<float>(sample) / kRate;
}

float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// Glides along an S-curve and then stays at the end pitch, since Smooth clamps, so the release
// after the note's end holds steady.
float HertzAt(const Tone& tone, float time) {
    return Hertz(Lerp(tone.pitch, tone.endPitch, Smooth(time / tone.seconds)));
}

/// Fades the two ends, so that no note clicks.
Mono Shaped(Mono sound, float attack, float release) {
    // A sound may be shorter than its fade, hence the minimum. Where the two fades overlap, both
    // apply.
    for (size_t i = 0; i < std::min(sound.size(), SamplesIn(attack)); ++i) {
        sound[i] *= Smooth(TimeOf(i) / attack);
    }
    for (size_t i = 0; i < std::min(sound.size(), SamplesIn(release)); ++i) {
        sound[sound.size() - 1 - i] *= Smooth(TimeOf(i) / release);
    }
    return sound;
}

Mono Decaying(Mono sound, float decay) {
    for (size_t i = 0; i < sound.size(); ++i) {
        sound[i] *= std::exp(-TimeOf(i) / decay);
    }
    return sound;
}

Mono Layered(Mono sound, const Mono& layer, float gain) {
    sound.resize(std::max(sound.size(), layer.size()));
    for (size_t i = 0; i < layer.size(); ++i) {
        sound[i] += layer[i] * gain;
    }
    return sound;
}

// Struck and plucked instruments: sums of dying sines.

/// One way in which a body vibrates.
struct Mode {
    float ratio;  ///< To the note's frequency.
    float gain;
    float decay;  ///< Seconds to fall to 1/e.
};

// Sample i is gain * loss^i * sin((i + 1) * angle). Each value follows from the two before it, so
// the sine and cosine are computed once per mode rather than per sample. Rounding errors feed
// back, hence the doubles.
void AddMode(Mono& sound, float hertz, Mode mode) {
    if (hertz * mode.ratio > kHighestPartial || std::abs(mode.gain) < kInaudible) {
        return;
    }
    const double angle = kTurn * hertz * mode.ratio / kRate;
    const double loss = std::exp(-1. / (mode.decay * kRate));
    const double feedback = 2 * loss * std::cos(angle);
    // The time in which the gain dies to kInaudible: 0.9 with a decay of 0.2 s takes 0.2 *
    // ln(3000), about 1.6 s. Gains may be negative, hence the absolute value.
    const size_t audible = SamplesIn(mode.decay * std::log(std::abs(mode.gain) / kInaudible));
    double previous = 0;
    double current = mode.gain * std::sin(angle);
    for (float& sample : std::span(sound).first(std::min(audible, sound.size()))) {
        sample += static_cast<float>(current);
        previous = std::exchange(current, feedback * current - loss * loss * previous);
    }
}

/// Rings for as long as its first mode does, however short the note.
Mono Strike(const Tone& tone, float attack, std::initializer_list<Mode> modes) {
    // The first mode should be the longest, as it sets the length. After six decays it is down to
    // 0.25%. The tone's length and end pitch play no part.
    const float decay = modes.begin()->decay;
    Mono sound(SamplesIn(6 * decay));
    for (const Mode& mode : modes) {
        AddMode(sound, Hertz(tone.pitch), mode);
    }
    return Shaped(std::move(sound), attack, decay);
}

struct String {
    float pluckPoint;  ///< From the bridge, as a share of the length. Nearer is more nasal.
    float darkness;    ///< The power by which the harmonics weaken.
    float decay;       ///< Seconds, of the fundamental at middle C.
    float damping;     ///< How much faster each further kilohertz dies.
    float ring;        ///< Seconds that it sounds after the note's end.
    float detune = 0;  ///< Semitones to the second string of a pair; 0 for a single one.
};

Mono Pluck(const Tone& tone, const String& string) {
    constexpr int kHarmonics = 18;
    constexpr float kStiffness = 4e-5f;
    const float hertz = Hertz(tone.pitch);
    const float decay = string.decay * std::pow(Hertz(60) / hertz, 0.3f);
    Mono sound(SamplesIn(tone.seconds + string.ring));
    for (int harmonic = 1; harmonic <= kHarmonics; ++harmonic) {
        const auto n = static_cast<float>(harmonic);
        // Relative to the fundamental. A harmonic with a node at the pluck point is silent:
        // plucked at 0.25, the fourth is. The point must lie strictly between 0 and 1.
        const float excited = std::sin(n * kPi * string.pluckPoint) / std::sin(kPi * string.pluckPoint);
        const Mode mode{n * (1 + kStiffness * n * n), 0.6f * excited / std::pow(n, string.darkness),
                        decay / (1 + string.damping * (n - 1) * hertz / 1000)};
        AddMode(sound, hertz, mode);
        if (string.detune > 0) {
            AddMode(sound, Hertz(tone.pitch + string.detune), {mode.ratio, mode.gain / 2, mode.decay});
        }
    }
    // The fade is as long as the ring, so it begins at the note's end.
    return Shaped(std::move(sound), 0.002f, string.ring);
}

// Noises.

/// Noise in a band round the note. A higher `focus` makes the band narrower.
Mono Noise(const Tone& tone, float seconds, float focus) {
    // Seeded from the tone, so that a repeated bake gives the same noise.
    RandomSource random(RoundToInt(tone.pitch * 1000 + tone.seconds * 100));
    Mono sound(SamplesIn(seconds));
    float bandState = 0;
    float lowState = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        // Worked out for each sample, so that the band follows a glide. The cap keeps the tangent
        // away from half the sample rate, where it runs to infinity.
        const float g = std::tan(kPi * std::min(HertzAt(tone, TimeOf(i)), kHighestPartial) / kRate);
        const float band = (bandState + g * (random.Range(-1.f, 1.f) - lowState)) / (1 + g * (g + 1 / focus));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // The band's loudness grows with about the square root of g * focus; dividing by it evens
        // out pitches and widths.
        sound[i] = 0.6f * band / std::sqrt(g * focus);
    }
    return sound;
}

Mono Burst(const Tone& tone, float attack, float decay, float focus) {
    return Shaped(Decaying(Noise(tone, 6 * decay, focus), decay), attack, decay);
}

// Held instruments: a cycle of harmonics, read at the note's pitch.

constexpr size_t kCycleSize = 512;
using Cycle = std::array<float, kCycleSize>;

Cycle MakeCycle(const Tone& tone, const std::function<float(float harmonic)>& gainOf) {
    constexpr float kHarmonics = 32;
    // Counted at the higher end of a glide, since the same cycle is read throughout.
    const float harmonics =
        std::min(kHarmonics, kHighestPartial / Hertz(std::max(tone.pitch, tone.endPitch)));
    Cycle cycle{};
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
        const float gain = gainOf(harmonic);
        for (size_t i = 0; i < kCycleSize && gain > kInaudible; ++i) {
            cycle[i] += gain * std::sin(kTurn * harmonic * i / kCycleSize);
        }
    }
    return cycle;
}

struct Breath {
    float attack;
    float release;
    float vibrato = 0;  ///< As a share of the frequency; it sets in gradually.
    float tuning = 1;   ///< A factor on the frequency.
};

Mono Hold(const Tone& tone, const Cycle& cycle, Breath breath) {
    constexpr float kVibratoHertz = 5.3f;
    constexpr float kVibratoOnset = 0.4f;
    constexpr size_t kTuningInterval = 16;
    // Half of the release lies past the note's end, so the fade is at one half just there.
    Mono sound(SamplesIn(tone.seconds + breath.release / 2));
    double place = 0;
    double step = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        // The step is renewed every 16 samples to save work. The place runs on, so a new pitch
        // makes no jump in the wave.
        if (i % kTuningInterval == 0) {
            const float time = TimeOf(i);
            const float waver = Smooth(time / kVibratoOnset) * std::sin(kTurn * kVibratoHertz * time);
            step = HertzAt(tone, time) * (breath.tuning + breath.vibrato * waver) * kCycleSize / kRate;
        }
        const auto index = static_cast<size_t>(place);
        sound[i] = LerpUnclamped(cycle[index % kCycleSize], cycle[(index + 1) % kCycleSize], place - index);
        place += step;
    }
    return Shaped(std::move(sound), breath.attack, breath.release);
}

Mono Sine(const Tone& tone, Breath breath) {
    return Hold(tone, MakeCycle(tone, [](float n) { return n == 1 ? 1.f : 0.f; }), breath);
}

/// Two ranks, a little apart, which beat against each other.
Mono HoldPair(const Tone& tone, const Cycle& cycle, Breath breath) {
    const Mono first = Hold(tone, cycle, breath);
    // At 440 Hz the second rank sounds at 441.76 Hz, so the two beat about 1.8 times a second.
    breath.tuning = 1.004f;
    return Layered(first, Hold(tone, cycle, breath), 0.5f);
}

Mono Flute(const Tone& tone) {
    const Cycle cycle = MakeCycle(tone, [](float n) { return 0.5f / (n * n * std::sqrt(n)); });
    return Layered(Hold(tone, cycle, {0.04f, 0.1f, 0.005f}),
                   Shaped(Noise(tone, tone.seconds, 8), 0.02f, 0.1f), 0.05f);
}

Mono Accordion(const Tone& tone) {
    const Cycle cycle = MakeCycle(tone, [](float n) { return 0.35f * std::exp(-n / 6) / n; });
    return HoldPair(tone, cycle, {0.05f, 0.12f});
}

Mono Pad(const Tone& tone) {
    return HoldPair(tone, MakeCycle(tone, [](float n) { return 0.3f / (n * n); }), {0.4f, 0.7f, 0.002f});
}

Mono Horn(const Tone& tone) {
    // The blare is richer in high harmonics and swells four times as slowly, so the note brightens
    // after it starts.
    const Cycle body = MakeCycle(tone, [](float n) { return 0.5f * std::exp(-n / 1.5f); });
    const Cycle blare = MakeCycle(tone, [](float n) { return 0.16f * std::exp(-n / 3.5f); });
    return Layered(Hold(tone, body, {0.015f, 0.12f, 0.003f}), Hold(tone, blare, {0.06f, 0.2f, 0.003f}), 1);
}

// The formants stay at fixed frequencies, whatever the note. A harmonic 131 Hz from the 820 Hz
// formant gets half of that formant's boost. A vowel that is not in the table makes at() throw.
Mono SingVowel(const Tone& tone, char vowel) {
    static const std::map<char, std::array<float, 3>> kFormants = {
        {'a', {820, 1250, 2800}}, {'e', {520, 1950, 2700}}, {'i', {330, 2450, 3100}},
        {'o', {500, 880, 2700}},  {'u', {350, 760, 2600}},
    };
    // One cycle serves the whole glide, so it is fitted to the middle pitch.
    const float hertz = Hertz((tone.pitch + tone.endPitch) / 2);
    const Cycle cycle = MakeCycle(tone, [&](float n) {
        float resonance = 0.05f;
        for (const float formant : kFormants.at(vowel)) {
            const float distance = (n * hertz - formant) / (90 + formant / 20);
            resonance += 1 / (1 + distance * distance);
        }
        return 0.7f * resonance / n;
    });
    return Hold(tone, cycle, {0.025f, 0.08f, 0.015f});
}

/// Wordless cartoon speech.
Mono Voice(const Tone& tone) {
    const std::string vowels = tone.vowels.empty() ? "a" : tone.vowels;
    Mono sound;
    for (size_t turn = 0; turn < vowels.size(); ++turn) {
        const Mono sung = SingVowel(tone, vowels[turn]);
        sound.resize(sung.size());
        for (size_t i = 0; i < sung.size(); ++i) {
            // Runs from 0 towards the last vowel's index. The weights of neighbours add up to 1:
            // halfway through "ao" both count one half. A single vowel keeps the weight 1
            // throughout.
            const float progress = static_cast<float>(i * (vowels.size() - 1)) / sung.size();
            sound[i] += sung[i] * Smooth(1 - std::abs(progress - turn));
        }
    }
    return sound;
}

/// The deep stroke of a goblet drum: a skin whose pitch sinks, under the slap of the hand.
Mono Drum(const Tone& tone) {
    // The pitch sinks seven semitones in 0.04 s. Hold adds half the release, so the skin lasts
    // 0.34 s whatever the tone's length.
    const Mono skin = Decaying(Sine({tone.pitch + 7, tone.pitch, 0.04f}, {0.002f, 0.6f}), 0.11f);
    return Layered(skin, Burst({tone.pitch + 36, tone.pitch + 36, 1}, 0.001f, 0.01f, 1), 0.15f);
}

Mono Wood(const Tone& tone) {
    const Mono body =
        Strike(tone, 0.0008f, {{1, 0.9f, 0.022f}, {1.58f, 0.35f, 0.012f}, {2.76f, 0.25f, 0.007f}});
    return Layered(body, Burst({tone.pitch + 19, tone.pitch + 19, 1}, 0.0005f, 0.003f, 1), 0.2f);
}

Mono Marimba(const Tone& tone) {
    // Low notes ring longer: 0.2 s at 440 Hz, but 0.4 s at 110 Hz.
    const float decay = 0.2f * std::sqrt(440 / Hertz(tone.pitch));
    return Strike(tone, 0.002f, {{1, 0.9f, decay}, {4, 0.25f, decay / 4}, {9.9f, 0.07f, decay / 12}});
}

Mono Bell(const Tone& tone) {
    return Strike(tone, 0.002f,
                  {{1, 0.5f, 0.4f},
                   {1.003f, 0.2f, 0.4f},
                   {2, 0.2f, 0.25f},
                   {3.01f, 0.1f, 0.14f},
                   {4.17f, 0.07f, 0.08f},
                   {5.43f, 0.04f, 0.05f}});
}

Mono Chime(const Tone& tone) {
    return Strike(tone, 0.0015f, {{1, 0.8f, 0.16f}, {2.76f, 0.16f, 0.06f}, {5.4f, 0.05f, 0.025f}});
}

Mono Metal(const Tone& tone) {
    return Strike(tone, 0.0006f,
                  {{1, 0.5f, 0.07f}, {1.47f, 0.3f, 0.06f}, {2.09f, 0.22f, 0.04f}, {2.56f, 0.14f, 0.03f}});
}

}  // namespace

// An unknown name gives a null instrument, which the caller must check for before calling it.
Instrument FindInstrument(std::string_view name) {
    static const std::map<std::string_view, Instrument> kInstruments = {
        {"bouzouki", [](const Tone& tone) { return Pluck(tone, {0.12f, 1.75f, 0.5f, 1.1f, 0.16f, 0.05f}); }},
        {"guitar", [](const Tone& tone) { return Pluck(tone, {0.22f, 1.9f, 0.6f, 3, 0.25f}); }},
        {"harp", [](const Tone& tone) { return Pluck(tone, {0.38f, 1.8f, 0.5f, 2, 0.9f}); }},
        {"bass", [](const Tone& tone) { return Pluck(tone, {0.24f, 1.7f, 0.45f, 9, 0.08f}); }},
        {"marimba", Marimba},
        {"bell", Bell},
        {"chime", Chime},
        {"metal", Metal},
        {"wood", Wood},
        {"drum", Drum},
        {"flute", Flute},
        {"accordion", Accordion},
        {"pad", Pad},
        {"horn", Horn},
        {"voice", Voice},
        {"pop", [](const Tone& tone) { return Decaying(Sine(tone, {0.003f, 0.05f}), tone.seconds * 0.7f); }},
        {"shaker", [](const Tone& tone) { return Burst(tone, 0.012f, 0.025f, 1.5f); }},
        {"whoosh",
         [](const Tone& tone) {
             // The two fades fill the whole sound: it swells for 45% of its length and then dies
             // away.
             return Shaped(Noise(tone, tone.seconds, 2.5f), tone.seconds * 0.45f, tone.seconds * 0.55f);
         }},
    };
    const auto found = kInstruments.find(name);
    return found != kInstruments.end() ? found->second : nullptr;
}
