#pragma once

#include "framework/core/components/asset_singleton.h"
#include "framework/services/debug/cheat_info.h"

struct CodeModule;

/// The name of a debug command.
struct CheatMethodName {
    static void Describe(Type<CheatMethodName>& type);

    std::string Name;
};

/// The colours of the debug menu's buttons.
class CheatSkin : public Asset {
public:
    static void Describe(Type<CheatSkin>& type);

    Color textColor = Color::Black();
    Color background = Color::White();
    Color pressedTextColor{0, 1, 1};
    Color pressedBackground = Color::Black();
};

/// The debug menu's keys and looks, and the list of its commands.
class CheatSettings : public AssetSingleton<CheatSettings> {
public:
    using CheatList = std::vector<std::shared_ptr<const CheatInfo>>;

    static constexpr const char* kDefaultAccessName = "Tr4ilMoss9";
    static constexpr Vector2 kDefaultItemSize{3, 1};

    static void Describe(Type<CheatSettings>& type);

    /// Asks for a scan; only the first finds commands.
    static void Setup();
    /// Sorted by name.
    static const CheatList& CheatInfos();
    /// The first command of that name, or null.
    static std::shared_ptr<const CheatInfo> FindCheat(std::string_view name);
    /// The first shortcut to that command, or null.
    static CheatShortcut* GetCheatShortcutForMethod(std::string_view methodName);

    std::vector<CheatShortcut> cheatShortcuts;
    std::vector<CheatMethodName> cheatsToHide;
    Vector2 menuItemSizeInInch = kDefaultItemSize;
    Vector2 menuItemPosInInch{150, 0};  ///< Pixels from the top left, despite its name.
    Ref<CheatSkin> guiSkin;
    std::string debugAccessName = kDefaultAccessName;  ///< Holds unless the remote settings name another.

private:
    static void ProcessType(const TypeInfo& type);
    static bool FilterAssemblyOut(const CodeModule& module);
    static void SortCommands();

    static inline CheatList _cheatInfos;  ///< Filled by the first scan, which may be somebody else's.
    static inline bool isSetUp = false;
};
