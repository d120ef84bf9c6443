#pragma once

/// The player's choice of whether hints are shown in a level.
class HintManager {
public:
    static constexpr const char* globalShowHintsKey = "ShowHints";

    /// For the selected profile; on by default.
    static bool GlobalShowHintsOption();
    static void SetGlobalShowHintsOption(bool value);
};
