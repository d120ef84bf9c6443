#pragma once

#include "engine/input/input.h"
#include "framework/core/prelude.h"

enum class CheatCategory;
struct CheatFunctionAttribute;
class CheatInfo;

/// A key that runs a debug command.
struct CheatShortcut {
    static void Describe(Type<CheatShortcut>& type);
    /// "(F2)".
    std::string Label() const;

    Key key = Key::None;
    std::string name;
    std::weak_ptr<const CheatInfo> cheatInfo;  ///< Empty when no command has that name.
};

/// A parameter of a command, and how a call's text shows it.
struct CheatArgument {
    Value value;
    std::string text;
};

/// One command of the debug menu.
class CheatInfo {
public:
    CheatInfo(const MethodInfo& method, const CheatFunctionAttribute& marker,
              std::optional<CheatShortcut> key);

    /// Shows the call on screen, then makes it.
    void Execute(const std::vector<CheatArgument>& parameters = {}) const;
    /// "SetMoneyTo(25)".
    std::string ToString(const std::vector<CheatArgument>& parameters = {}) const;
    /// The label of its button.
    std::string GetContent() const;

    const MethodInfo& method;
    const MethodInfo* const GetContentMethod;  ///< Gives the label; may be null.
    const std::optional<CheatShortcut> cheatShortcut;
    const std::string shortcut;  ///< The key as rich text, or empty.
    const std::string label;     ///< The function's name.
    const std::string content;
    const CheatCategory category;
    const bool autoCloseMenu;
};
