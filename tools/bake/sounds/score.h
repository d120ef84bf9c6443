#pragma once

#include <filesystem>

#include "instruments.h"

struct Note {
    Instrument instrument = nullptr;
    Tone tone;
    double start = 0;  ///< Seconds.
    float gain = 1;
    float pan = 0;
};

/// One sound, note by note.
struct Score {
    /// What becomes of the ringing after the last step: it is kept, laid over the start, or faded out.
    enum class Ending { Ring, Loop, Cut };

    std::string name;  ///< Its path in the content, without ".wav".
    std::vector<Note> notes;
    double seconds = 0;
    Ending ending = Ending::Ring;
    float reverb = 0;
    float level = -20;  ///< Of its loudest moment, in decibels below full scale.
};

/// The sounds of a recipe file (docs/content.md describes them). A mistake throws, with its file and line.
std::vector<Score> ReadRecipe(const std::filesystem::path& path);
