#pragma once

#include <map>

#include "score.h"

using Words = std::vector<std::string>;

/// What a line of notes is read against.
struct Setting {
    float step = 0.1f;  ///< Seconds.
    float bar = 0;      ///< Steps; 0 for a sound without bars.
    float transpose = 0;
    Words scale;
    Words chords;  ///< One for each bar.
};

/// An instrument's line of notes.
struct Track {
    Instrument instrument = nullptr;
    Words words;
    float gain = 0;  ///< Decibels.
    float pan = 0;
    float shift = 0;    ///< Semitones.
    float degrees = 0;  ///< Notes of the scale, for a second voice in thirds or sixths.
    std::string place;  ///< "file:line".
};

/// These throw on what they cannot read.
float ReadNumber(const std::string& word);
double StepsIn(const Track& track, const Setting& setting);
/// Adds the track's notes to `notes`, beginning at `firstStep`.
void WriteOut(const Track& track, const Setting& setting, double firstStep, std::vector<Note>& notes);

/// Removes `mark` and all after it from `text`, and returns what followed the mark.
std::optional<std::string> CutSuffix(std::string& text, char mark);
