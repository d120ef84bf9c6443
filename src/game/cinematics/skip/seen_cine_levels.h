#pragma once

#include <string>
#include <vector>

/// The levels of the selected profile whose outro has ended, which `AfterFirstTime` levels may then skip.
/// Saved as their numbers in the order they were added, joined by ";".
class SeenCineLevels {
public:
    /// Read again at every use, so that it follows the selected profile.
    static std::vector<int> SeenList();
    static bool WasCineSeen(int levelNumber);
    /// True, and nothing changes, when it is already there.
    static bool AddToSeenList(int levelNumber);

    /// The levels whose intro has ended, kept apart: an `AfterFirstTime` day that is lost and tried again
    /// plays its intro again with its skip, while its outro, not yet seen, still plays whole.
    static bool WasIntroSeen(int levelNumber);
    static bool AddToSeenIntros(int levelNumber);

    static std::vector<int> Parse(const std::string& saved);
    static std::string Join(const std::vector<int>& levels);
};
