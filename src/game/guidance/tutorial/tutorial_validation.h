#pragma once

#include <functional>
#include <string>

class Condition;
class FTUETip;

/// What an editor would refuse in the tutorial's content, checked when it is loaded: by the content check,
/// and by the game before it arms the tips.
class TutorialValidation {
public:
    using Reporter = std::function<void(const std::string& problem)>;

    /// Cuts the loops out of its condition tree; false, and reported, if it cannot be bound to its event.
    static bool Validate(FTUETip& tip, const Reporter& report);
    /// Cuts every slot of the tree that would lead back to a condition above it.
    static void CutCycles(Condition& root, const Reporter& report);
};
