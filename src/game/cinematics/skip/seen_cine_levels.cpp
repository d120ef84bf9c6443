/*
 * Keeps two lists of level numbers as saved strings, one for outros and one for intros, and
 * answers whether a number is in them. Each question and each addition parses the saved text anew,
 * so no parsed list is held between calls, and only an addition writes. Both lists go through the
 * same helpers and so share one format and one rule against duplicates.
 */
#include "game/cinematics/skip/seen_cine_levels.h"

#include <algorithm>
#include <charconv>

#include "framework/core/saves/saved_values.h"

namespace {

PlayerData::ProfileString& Saved() {
    static PlayerData::ProfileString saved("seenLevelsSaved", "");
    return saved;
}

PlayerData::ProfileString& SavedIntros() {
    static PlayerData::ProfileString saved("seenIntrosSaved", "");
    return saved;
}

bool Contains(PlayerData::ProfileString& saved, int levelNumber) {
    const std::vector<int> levels = SeenCineLevels::Parse(saved.Value());
    return std::ranges::find(levels, levelNumber) != levels.end();
}

bool Add(PlayerData::ProfileString& saved, int levelNumber) {
    std::vector<int> levels = SeenCineLevels::Parse(saved.Value());
    if (std::ranges::find(levels, levelNumber) != levels.end()) {
        return true;
    }
    // The text is rebuilt from the parsed numbers, so a piece that Parse dropped is gone for good:
    // adding 5 to "3;x" saves "3;5".
    levels.push_back(levelNumber);
    saved.SetValue(SeenCineLevels::Join(levels));
    return false;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpaces);
    const size_t last = text.find_last_not_of(kSpaces);
    return first == std::string_view::npos ? std::string_view{} : text.substr(first, last - first + 1);
}

}  // namespace

// Pieces that are not whole integers, and repeats, are dropped: "3; +7;x;3" gives 3 and 7. An
// empty text makes one empty piece and so an empty list.
std::vector<int> SeenCineLevels::Parse(const std::string& saved) {
    std::vector<int> levels;
    size_t start = 0;
    while (start <= saved.size()) {
        const size_t end = std::min(saved.find(';', start), saved.size());
        std::string_view piece = Trimmed(std::string_view(saved).substr(start, end - start));
        // One sign only: the number reader takes a minus, not a plus.
        if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') {
            piece.remove_prefix(1);
        }
        int number = 0;
        const auto [rest, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The reader must have used up the whole piece, or "12a" would pass as 12.
        if (!piece.empty() && error == std::errc() && rest == piece.data() + piece.size() &&
            std::ranges::find(levels, number) == levels.end()) {
            levels.push_back(number);
        }
        start = end + 1;
    }
    return levels;
}

std::string SeenCineLevels::Join(const std::vector<int>& levels) {
    std::string text;
    for (const int level : levels) {
        text = text.empty() ? std::to_string(level) : text + ";" + std::to_string(level);
    }
    return text;
}

std::vector<int> SeenCineLevels::SeenList() {
    return Parse(Saved().Value());
}

bool SeenCineLevels::WasCineSeen(int levelNumber) {
    return Contains(Saved(), levelNumber);
}

bool SeenCineLevels::AddToSeenList(int levelNumber) {
    return Add(Saved(), levelNumber);
}

bool SeenCineLevels::WasIntroSeen(int levelNumber) {
    return Contains(SavedIntros(), levelNumber);
}

bool SeenCineLevels::AddToSeenIntros(int levelNumber) {
    return Add(SavedIntros(), levelNumber);
}
