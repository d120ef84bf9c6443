/*
 * Holds the debug menu's settings and builds the list of commands from the described types. A scan
 * hands types to ProcessType, which turns marked static functions into CheatInfo objects and ties
 * them to their shortcuts; SortCommands then orders the list. CheatInfos starts the scan on first
 * use, and FindCheat goes through it, so neither needs Setup to be called first.
 */
#include "framework/services/debug/cheat_settings.h"

#include "framework/services/debug/assembly_scanner.h"
#include "framework/services/debug/cheat_function.h"

void CheatMethodName::Describe(Type<CheatMethodName>& type) {
    type.Field("Name", &CheatMethodName::Name);
}
REGISTER_TYPE(CheatMethodName);

void CheatSkin::Describe(Type<CheatSkin>& type) {
    type.Field("textColor", &CheatSkin::textColor);
    type.Field("background", &CheatSkin::background);
    type.Field("pressedTextColor", &CheatSkin::pressedTextColor);
    type.Field("pressedBackground", &CheatSkin::pressedBackground);
}
REGISTER_TYPE(CheatSkin);

void CheatSettings::Describe(Type<CheatSettings>& type) {
    type.Field("cheatShortcuts", &CheatSettings::cheatShortcuts);
    type.Field("cheatsToHide", &CheatSettings::cheatsToHide);
    type.Field("menuItemSizeInInch", &CheatSettings::menuItemSizeInInch);
    type.Field("menuItemPosInInch", &CheatSettings::menuItemPosInInch);
    type.Field("guiSkin", &CheatSettings::guiSkin);
    type.Field("debugAccessName", &CheatSettings::debugAccessName);
    AssemblyScanner::MarkProcessor<&ProcessType, &FilterAssemblyOut>(type, "ProcessType",
                                                                     "FilterAssemblyOut");
}
REGISTER_TYPE(CheatSettings);

void CheatSettings::Setup() {
    // Set before scanning, so that a call to CheatInfos during the scan returns the list as it
    // stands instead of starting another scan.
    isSetUp = true;
    AssemblyScanner::Scan(SortCommands);
}

const CheatSettings::CheatList& CheatSettings::CheatInfos() {
    if (!isSetUp) {
        Setup();
    }
    return _cheatInfos;
}

std::shared_ptr<const CheatInfo> CheatSettings::FindCheat(std::string_view name) {
    const auto found = std::ranges::find(CheatInfos(), name, &CheatInfo::label);
    return found == CheatInfos().end() ? nullptr : *found;
}

CheatShortcut* CheatSettings::GetCheatShortcutForMethod(std::string_view methodName) {
    if (!HasAsset()) {
        return nullptr;
    }
    std::vector<CheatShortcut>& shortcuts = Instance()->cheatShortcuts;
    const auto found = std::ranges::find(shortcuts, methodName, &CheatShortcut::name);
    // The pointer leads into the asset's own vector, so it is valid only until cheatShortcuts is
    // resized.
    return found == shortcuts.end() ? nullptr : &*found;
}

void CheatSettings::ProcessType(const TypeInfo& type) {
    for (const MethodInfo& method : type.OwnMethods()) {
        const auto* marker = method.Annotation<CheatFunctionAttribute>();
        // Commands are invoked without an object, so a function that needs one cannot be listed.
        if (!marker || !method.isStatic) {
            continue;
        }
        CheatShortcut* shortcut = GetCheatShortcutForMethod(method.name);
        _cheatInfos.push_back(
            std::make_shared<CheatInfo>(method, *marker, shortcut ? std::optional(*shortcut) : std::nullopt));
        if (shortcut) {
            // The link is weak, so the asset does not keep the command alive. The command copied
            // the shortcut before this step, so its own copy does not receive the link.
            shortcut->cheatInfo = _cheatInfos.back();
        }
    }
}

bool CheatSettings::FilterAssemblyOut(const CodeModule& module) {
    return AssemblyScanner::OnlyProject(module);
}

void CheatSettings::SortCommands() {
    CheatList& list = _cheatInfos;
    // A stable sort keeps commands of the same name in scan order, which decides the one FindCheat
    // returns.
    std::ranges::stable_sort(list, {}, &CheatInfo::label);
    for (size_t first = 0; first < list.size(); ++first) {
        // Sorting has put equal names side by side, so the search ends at the first different one.
        // Each pair is reported: three commands of one name give three errors. All of them stay in
        // the list.
        for (size_t second = first + 1; second < list.size() && list[second]->label == list[first]->label;
             ++second) {
            LogError(Format("The debug command {} is declared by both {} and {}", list[first]->label,
                            list[first]->method.owner->Name(), list[second]->method.owner->Name()));
        }
    }
}
