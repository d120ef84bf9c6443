/*
 * Turns the words of a track into timed notes. A word is first split into a Figure, whose pitches
 * are then resolved against the setting's chords and scale at the step they fall on. StepsIn
 * measures a track and checks its bar lines, while WriteOut skips those lines, so a track should
 * be measured before it is written out. Positions are counted in steps and become seconds only
 * when a note is made.
 */
#include "notation.h"

#include "engine/core/format.h"
#include "engine/core/math.h"

using namespace engine;

namespace {

constexpr int kOctave = 12;
constexpr int kLowestRoot = 40;         ///< A guitar's low E.
constexpr double kStrumDelay = 0.009;   ///< Seconds from one note of a chord to the next.
constexpr double kTremoloPick = 0.075;  ///< Seconds.
constexpr float kSoftGain = 0.5f;
constexpr double kStepTolerance = 1e-3;

/// One word of a line, such as "D5+F#5~:4".
struct Figure {
    explicit Figure(std::string word) {
        // The marks are cut from the back, so they must be written in the order '/', '~', '?',
        // ':'. "D5+F#5~:4" gives 4 steps, then a tremolo, then the pitches D5 and F#5.
        steps = ReadNumber(CutSuffix(word, ':').value_or("1"));
        isSoft = CutSuffix(word, '?').has_value();
        isTremolo = CutSuffix(word, '~').has_value();
        vowels = CutSuffix(word, '/').value_or("");
        if (steps <= 0 || vowels.find_first_not_of("aeiou") != std::string::npos) {
            throw std::runtime_error(Format("'{}' has a wrong length or vowel", word));
        }
        // A rest, ".", keeps its steps but gets no pitches, so it only moves the time on.
        for (std::optional<std::string> rest = word; rest && word != ".";) {
            pitches.push_back(*rest);
            rest = CutSuffix(pitches.back(), '+');
        }
    }

    Words pitches;
    std::string vowels;
    double steps = 1;
    bool isSoft = false;
    bool isTremolo = false;
};

/// Takes a name such as "F#" or "Bb" off the front of `text`; gives its semitones above C.
int TakeNoteName(std::string& text) {
    // The letter's place in the string is its semitone: C is 0, E is 4, F is 5 and B is 11. With
    // an accidental the result can run from -1 for "Cb" to 12 for "B#".
    const size_t letter = text.empty() ? std::string::npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == std::string::npos) {
        throw std::runtime_error(Format("'{}' is no note", text));
    }
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, 1 + std::abs(accidental));
    return static_cast<int>(letter) + accidental;
}

/// `tone` counts from the chord's root: 1, 3, 5, 8 (the octave), 10, 12, or -5 for the fifth below.
int ChordTone(int tone, std::string chord) {
    // Puts the root in the octave from 40 to 51: E gives 40, C gives 48. The four added octaves
    // keep the left side of the remainder from going negative. TakeNoteName leaves just the
    // chord's quality in `chord`, either "m" or nothing.
    const int root = kLowestRoot + (TakeNoteName(chord) + 4 * kOctave - kLowestRoot) % kOctave;
    const int third = chord == "m" ? 3 : 4;
    const std::map<int, int> intervals = {
        {-5, -5}, {1, 0}, {3, third}, {5, 7}, {8, kOctave}, {10, kOctave + third}, {12, kOctave + 7},
    };
    if (!intervals.contains(tone) || (chord != "m" && !chord.empty())) {
        throw std::runtime_error(Format("there is no tone {} in this bar's chord", tone));
    }
    return root + intervals.at(tone);
}

int MoveInScale(int pitch, int degrees, const Words& scale) {
    if (degrees != 0 && scale.empty()) {
        throw std::runtime_error("'degrees' needs a scale");
    }
    const int direction = degrees > 0 ? 1 : -1;
    // Walks by semitones and counts those that belong to the scale. In C major, 2 degrees up from
    // 60 passes 62 and stops at 64. The scale must hold a note here, or the walk would not end.
    while (degrees != 0) {
        pitch += direction;
        auto isPitch = [&](std::string name) { return (pitch - TakeNoteName(name)) % kOctave == 0; };
        degrees -= std::ranges::any_of(scale, isPitch) ? direction : 0;
    }
    return pitch;
}

float ReadPitch(std::string text, const Track& track, const Setting& setting, double step) {
    int pitch = 0;
    if (!text.empty() && std::isalpha(text[0])) {
        pitch = TakeNoteName(text);
        // C4 becomes 0 + 12 * 5 = 60, and A4 becomes 69.
        pitch += kOctave * (RoundToInt(ReadNumber(text)) + 1);
    } else if (setting.chords.empty() || setting.bar <= 0) {
        throw std::runtime_error(Format("'{}' is no note, and there are no bars with chords", text));
    } else {
        // The tolerance keeps a step that rounding left just short of a bar line from taking the
        // chord before it. The chords start over when the bars outnumber them.
        const size_t bar = FloorToInt(step / setting.bar + kStepTolerance);
        pitch = ChordTone(RoundToInt(ReadNumber(text)), setting.chords[bar % setting.chords.size()]);
    }
    // The scale is applied before the shift and the transposition, so it is written in the
    // untransposed key.
    return MoveInScale(pitch, RoundToInt(track.degrees), setting.scale) + track.shift + setting.transpose;
}

/// Picks the note again and again, with weaker up-strokes.
void WriteTremolo(const Note& held, std::vector<Note>& notes) {
    // A note of 0.3 seconds gets 4 picks, 0.075 seconds apart, with gains of 1, 0.48, 0.62 and
    // 0.48. `held` must not lie in `notes`, which may move as it grows.
    const int picks = std::max(1, RoundToInt(held.tone.seconds / kTremoloPick));
    for (int pick = 0; pick < picks; ++pick) {
        Note& note = notes.emplace_back(held);
        note.start += held.tone.seconds * pick / picks;
        note.tone.seconds = kTremoloPick / 3;
        note.gain *= pick == 0 ? 1 : pick % 2 == 0 ? 0.62f : 0.48f;
    }
}

void WriteFigure(const Figure& figure, const Track& track, const Setting& setting, double step,
                 std::vector<Note>& notes) {
    Note note{track.instrument, {}, step * setting.step, std::pow(10.f, track.gain / 20), track.pan};
    note.gain *= figure.isSoft ? kSoftGain : 1;
    for (std::string pitch : figure.pitches) {
        // Cuts the glide's target off `pitch` before that is read; without one, the note ends on
        // the pitch it starts with.
        const std::optional<std::string> glide = CutSuffix(pitch, '>');
        note.tone = {ReadPitch(pitch, track, setting, step),
                     ReadPitch(glide.value_or(pitch), track, setting, step),
                     static_cast<float>(figure.steps * setting.step), figure.vowels};
        if (figure.isTremolo) {
            WriteTremolo(note, notes);
        } else {
            notes.push_back(note);
        }
        note.start += kStrumDelay;
    }
}

}  // namespace

float ReadNumber(const std::string& word) {
    char* end = nullptr;
    const float number = std::strtof(word.c_str(), &end);
    // An empty word needs its own test, since strtof would stop at its terminator and give 0.
    // Trailing characters, infinities and NaN are refused too.
    if (word.empty() || *end != 0 || !std::isfinite(number)) {
        throw std::runtime_error(Format("'{}' is no number", word));
    }
    return number;
}

double StepsIn(const Track& track, const Setting& setting) {
    double steps = 0;
    for (const std::string& word : track.words) {
        if (word != "|") {
            steps += Figure(word).steps;
        } else if (!(std::abs(std::remainder(steps, setting.bar)) < kStepTolerance)) {
            throw std::runtime_error(Format("the bar line after {} steps is not at a bar's end", steps));
        }
    }
    return steps;
}

void WriteOut(const Track& track, const Setting& setting, double firstStep, std::vector<Note>& notes) {
    double step = firstStep;
    for (const std::string& word : track.words) {
        if (word != "|") {
            const Figure figure(word);
            WriteFigure(figure, track, setting, step, notes);
            step += figure.steps;
        }
    }
}

std::optional<std::string> CutSuffix(std::string& text, char mark) {
    // Cuts at the first mark. A mark with nothing after it gives an empty string, which callers
    // can tell from no mark at all.
    const size_t at = text.find(mark);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::string suffix = text.substr(at + 1);
    text.resize(at);
    return suffix;
}
