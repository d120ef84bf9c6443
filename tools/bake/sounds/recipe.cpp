/*
 * Reads a recipe file line by line into drafts, and turns those into scores once the whole file
 * has been read. RecipeReader keeps the drafts and the phrases; lines for tracks, scales and
 * chords go to the draft begun last. Tracks stay as words until Finish, which measures them all,
 * takes the longest as the sound's length, and then writes out their notes. Errors thrown along
 * the way mostly gain their file and line from At.
 */
#include <fstream>
#include <sstream>

#include "engine/core/format.h"
#include "notation.h"

using namespace engine;

namespace {

/// A sound as it is written.
struct Draft {
    // Its notes and seconds stay unset here; Finish fills them in on a copy.
    Score score;
    Setting setting;
    std::vector<Track> tracks;
};

/// Runs `read`, and puts `place` before the text of what it throws.
template <class F>
void At(const std::string& place, F read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw std::runtime_error(Format("{}: {}", place, error.what()));
    }
}

Words SplitLine(const std::string& line) {
    std::istringstream stream(line);
    Words words;
    // A comment starts at a word that begins with '#', so the sharp in "F#5" does not end the
    // line.
    for (std::string word; stream >> word && !word.starts_with('#');) {
        words.push_back(word);
    }
    return words;
}

template <class T>
T Pick(const std::map<std::string, T>& choices, const std::string& word) {
    const auto found = choices.find(word);
    if (found == choices.end()) {
        throw std::runtime_error(Format("'{}' is unknown here", word));
    }
    return found->second;
}

Score Finish(const Draft& draft) {
    std::vector<double> lengths;
    for (const Track& track : draft.tracks) {
        At(track.place, [&] { lengths.push_back(StepsIn(track, draft.setting)); });
    }
    // The test for no tracks must come first, as the minimum of an empty range is undefined. A
    // track of nothing but bar lines has length 0 and is refused as well, before it can become a
    // divisor below.
    if (lengths.empty() || std::ranges::min(lengths) == 0 || draft.setting.step <= 0) {
        throw std::runtime_error(Format("{} lacks notes or a step", draft.score.name));
    }
    const double steps = std::ranges::max(lengths);
    Score score = draft.score;
    score.seconds = steps * draft.setting.step;
    for (size_t i = 0; i < lengths.size(); ++i) {
        At(draft.tracks[i].place, [&] {
            // In a loop, shorter tracks repeat until they fill the longest: 16 steps against 32
            // play twice, from steps 0 and 16, while 12 against 32 would need 2.67 turns and
            // throw. In other sounds they play once and then rest.
            const double turns = score.ending == Score::Ending::Loop ? steps / lengths[i] : 1;
            if (std::abs(turns - std::round(turns)) > 1e-4) {
                throw std::runtime_error(Format("{} steps do not fill a loop of {}", lengths[i], steps));
            }
            for (int turn = 0; turn < std::round(turns); ++turn) {
                WriteOut(draft.tracks[i], draft.setting, turn * lengths[i], score.notes);
            }
        });
    }
    return score;
}

class RecipeReader {
public:
    // `words` must not be empty; ReadRecipe skips blank lines and those with only a comment.
    void ReadLine(Words words, const std::string& place) {
        const std::string keyword = words.front();
        words.erase(words.begin());
        if (words.empty()) {
            throw std::runtime_error(Format("nothing follows '{}'", keyword));
        } else if (keyword == "sound") {
            BeginSound(words);
        } else if (keyword == "phrase") {
            // Appends, so a phrase can go on over several lines. Phrases used within it are
            // expanded now, and what is added to them later does not reach it.
            std::ranges::copy(Expand({words.begin() + 1, words.end()}),
                              std::back_inserter(phrases[words[0]]));
        } else if (keyword == "scale" || keyword == "chords") {
            (keyword == "scale" ? Current().setting.scale : Current().setting.chords) = Expand(words);
        } else if (const Instrument instrument = FindInstrument(keyword)) {
            AddTrack({.instrument = instrument, .place = place}, words);
        } else {
            throw std::runtime_error(Format("'{}' is no keyword or instrument", keyword));
        }
    }

    const std::vector<Draft>& Drafts() const { return drafts; }

private:
    Draft& Current() {
        if (drafts.empty()) {
            throw std::runtime_error("no sound has been begun");
        }
        return drafts.back();
    }

    void BeginSound(const Words& words) {
        const std::string& name = words[0];
        if (name.starts_with('/') || name.find('.') != std::string::npos) {
            throw std::runtime_error("a sound's name is a plain path below the content");
        }
        drafts.emplace_back();
        // The new draft must already be in the list, because the options act on the last one. The
        // name is set after them, since "like" overwrites the whole draft, name included.
        std::ranges::for_each(words.begin() + 1, words.end(), [&](auto& option) { SetOption(option); });
        Current().score.name = name;
    }

    void SetOption(std::string name) {
        using enum Score::Ending;
        const std::string value = CutSuffix(name, '=').value_or("");
        auto& [score, setting, tracks] = Current();
        if (name == "like") {
            // Discards options set before it, so "like" belongs first. The tracks come along as
            // words, and are therefore read anew against any step, transposition or chords that
            // the new sound changes.
            Current() = FindDraft(value);
        } else if (name == "ending") {
            score.ending = Pick<Score::Ending>({{"ring", Ring}, {"loop", Loop}, {"cut", Cut}}, value);
        } else {
            const std::map<std::string, float*> numbers = {
                {"step", &setting.step},   {"bar", &setting.bar},   {"transpose", &setting.transpose},
                {"reverb", &score.reverb}, {"level", &score.level},
            };
            *Pick(numbers, name) = ReadNumber(value);
        }
    }

    Draft FindDraft(const std::string& name) const {
        // Finds the first sound of that name. The draft being begun has no name yet.
        const auto found = std::ranges::find(drafts, name, [](const Draft& each) { return each.score.name; });
        if (found == drafts.end()) {
            throw std::runtime_error(Format("there is no sound '{}' above", name));
        }
        return *found;
    }

    void AddTrack(Track track, const Words& words) {
        // These point into this function's own copy of the track, which is stored only after its
        // options are set. An option may stand anywhere among the notes and holds for the whole
        // line.
        const std::map<std::string, float*> options = {
            {"gain", &track.gain}, {"pan", &track.pan}, {"shift", &track.shift}, {"degrees", &track.degrees}};
        for (std::string word : Expand(words)) {
            if (const std::optional<std::string> value = CutSuffix(word, '=')) {
                *Pick(options, word) = ReadNumber(*value);
            } else {
                track.words.push_back(word);
            }
        }
        Current().tracks.push_back(track);
    }

    /// Writes out "$phrase" and "word*3".
    Words Expand(const Words& words) const {
        Words expanded;
        for (std::string word : words) {
            // Must run before the phrase is looked up, as it also strips the count from the word:
            // "$riff*2" becomes "$riff" and 2. A count of 0 leaves the word out.
            const float times = ReadNumber(CutSuffix(word, '*').value_or("1"));
            const Words once = word.starts_with('$') ? Pick(phrases, word.substr(1)) : Words{word};
            for (int i = 0; i < times; ++i) {
                expanded.insert(expanded.end(), once.begin(), once.end());
            }
        }
        return expanded;
    }

    // In the order of the file; the last one is still being written.
    std::vector<Draft> drafts;
    // Already expanded, and shared by all sounds that follow in the file.
    std::map<std::string, Words> phrases;
};

}  // namespace

std::vector<Score> ReadRecipe(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    RecipeReader reader;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        // Counts blank lines too, so that the number matches the file.
        const std::string place = Format("{}:{}", path.string(), ++number);
        if (const Words words = SplitLine(line); !words.empty()) {
            At(place, [&] { reader.ReadLine(words, place); });
        }
    }
    std::vector<Score> scores;
    std::ranges::transform(reader.Drafts(), std::back_inserter(scores), Finish);
    return scores;
}
