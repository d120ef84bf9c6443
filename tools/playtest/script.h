#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Session;
struct Line;

/// A script line that cannot be read. The program exits 2.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A check that failed or timed out. The program exits 1.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Verb = void (*)(Session& session, const Line& line);

/// Adds a kind of line, given as its usage: "until visible TARGET [SECONDS]", "debug COMMAND [ARG]...".
/// SECONDS and N must be numbers, and a last TEXT or VALUE takes the rest of the line.
/// Returns true, so that it can initialise a static.
bool AddVerb(std::string_view usage, Verb verb);

struct Line {
    /// The argument at `index` as a number, or `fallback` if it was left out.
    float Number(size_t index, float fallback = 0) const;

    std::string place;  ///< "file:line".
    std::string text;
    Verb verb = nullptr;
    std::vector<std::string> arguments;
};

/// Reads one line that is neither empty nor an include.
Line ReadLine(const std::string& text);

/// Reads a whole script, with what it includes; "-" is standard input. Double quotes make one word of
/// several.
std::vector<Line> ReadScript(const std::filesystem::path& path);
