/*
 * Turns script text into lines bound to the functions that carry them out. A verb is registered by
 * its usage string, split into the lower-case words that name it and the parameters; a script line
 * is split the same way, matched to a verb by its leading words, and the rest is fitted to the
 * parameters. Nothing is played here: includes are read in place, and a bad line throws BadLine
 * before the caller gets any of the script.
 */
#include "script.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/core/format.h"

using engine::Format;

namespace {

constexpr int kDeepestInclude = 16;

struct VerbKind {
    std::string usage;
    std::vector<std::string> name;
    std::vector<std::string> parameters;
    Verb verb;
};

// Built on first use, because verbs are added by static initialisers, whose order across files is
// not fixed.
std::vector<VerbKind>& Verbs() {
    static std::vector<VerbKind> verbs;
    return verbs;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    // A # counts only where a word would start: `say "a # b" c#d # note` gives say, a # b and c#d.
    for (std::string word; stream >> std::ws, stream.peek() != '#' && !stream.eof(); words.push_back(word)) {
        if (!(stream >> std::quoted(word))) {
            throw BadLine("a quote is not closed");
        }
    }
    return words;
}

float ToNumber(const std::string& word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so 5s is refused, as are inf, nan and negative numbers.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number) || number < 0) {
        throw BadLine(Format("'{}' is no number", word));
    }
    return number;
}

std::vector<std::string> FitArguments(const VerbKind& kind, std::vector<std::string> words) {
    const std::string last = kind.parameters.empty() ? "" : kind.parameters.back();
    // Folds surplus words in from the end, with one space between: for two parameters, a b c d
    // becomes a and "b c d".
    while ((last == "TEXT" || last == "VALUE") && words.size() > kind.parameters.size()) {
        words[words.size() - 2] += " " + words.back();
        words.pop_back();
    }
    const auto required =
        std::ranges::count_if(kind.parameters, [](const std::string& name) { return name[0] != '['; });
    if (std::ssize(words) < required || (words.size() > kind.parameters.size() && !last.ends_with("..."))) {
        throw BadLine("expected: " + kind.usage);
    }
    // Converted only to be checked, so that a bad number stops the reading and not the game
    // halfway. N is compared whole, since names such as KIND contain it.
    for (size_t i = 0; i < std::min(words.size(), kind.parameters.size()); ++i) {
        if (kind.parameters[i].find("SECONDS") != std::string::npos || kind.parameters[i] == "N") {
            ToNumber(words[i]);
        }
    }
    return words;
}

void Interpret(const std::vector<std::string>& words, Line& line) {
    for (const VerbKind& kind : Verbs()) {
        // The first match wins, not the longest: a verb `serve` added before `serve until` would
        // take `until` as its argument.
        if (words.size() >= kind.name.size() &&
            std::equal(kind.name.begin(), kind.name.end(), words.begin())) {
            line.verb = kind.verb;
            line.arguments = FitArguments(kind, {words.begin() + std::ssize(kind.name), words.end()});
            return;
        }
    }
    throw BadLine(Format("unknown line '{}'", line.text));
}

void ReadInto(std::vector<Line>& lines, const std::filesystem::path& path, int depth) {
    std::ifstream file(path);
    if (path != "-" && (!file || std::filesystem::is_directory(path))) {
        throw BadLine(Format("cannot read {}", path.native()));
    }
    std::istream& input = path == "-" ? std::cin : file;
    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        Line line{Format("{}:{}", path.native(), number), text};
        try {
            const std::vector<std::string> words = Words(text);
            if (words.size() == 2 && words[0] == "include") {
                if (depth == kDeepestInclude) {
                    throw BadLine("the script includes itself");
                }
                // Relative to the folder of the including script, not to the working directory.
                ReadInto(lines, path.parent_path() / words[1], depth + 1);
            } else if (!words.empty()) {
                Interpret(words, line);
                lines.push_back(line);
            }
        } catch (const BadLine& error) {
            // Each level of include puts its own place in front, so the message leads from the
            // outermost script to the bad line.
            throw BadLine(Format("{}: {}", line.place, error.what()));
        }
    }
}

}  // namespace

bool AddVerb(std::string_view usage, Verb verb) {
    VerbKind& kind = Verbs().emplace_back(VerbKind{.usage = std::string(usage), .verb = verb});
    for (const std::string& word : Words(kind.usage)) {
        (std::islower(word[0]) ? kind.name : kind.parameters).push_back(word);
    }
    return true;
}

float Line::Number(size_t index, float fallback) const {
    return index < arguments.size() ? ToNumber(arguments[index]) : fallback;
}

Line ReadLine(const std::string& text) {
    Line line{.text = text};
    Interpret(Words(text), line);
    return line;
}

std::vector<Line> ReadScript(const std::filesystem::path& path) {
    std::vector<Line> lines;
    ReadInto(lines, path, 0);
    return lines;
}
