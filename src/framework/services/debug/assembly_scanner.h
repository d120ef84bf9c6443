#pragma once

#include "framework/core/prelude.h"

/// The registered types of the engine, or those of the game and its framework.
struct CodeModule {
    std::string name;
    std::vector<const TypeInfo*> types;  ///< By full name.
};

/// Shows every registered type to whoever has asked since the last scan.
class AssemblyScanner {
public:
    using ProcessTypeDelegate = std::function<void(const TypeInfo& type)>;
    using ProcessTypeUserDataDelegate = std::function<void(const TypeInfo& type, const std::any& userData)>;
    /// True skips the module.
    using AssemblyFilterOutDelegate = std::function<bool(const CodeModule& module)>;

    /// Marks a described static function as a processor of the first scan. See `MarkProcessor`.
    struct ProcessTypeAttribute {
        std::string assemblyFilterName;  ///< A static function of the same class, or empty.
    };

    /// A processor runs in the next scan only. `name`, as "Class.Function", is for the log.
    static void Register(ProcessTypeDelegate processType, AssemblyFilterOutDelegate assemblyFilterOut = {},
                         std::string name = "(unnamed)");
    static void Register(ProcessTypeUserDataDelegate processTypeUserData, std::any userData,
                         AssemblyFilterOutDelegate assemblyFilterOut, std::string name = "(unnamed)");
    /// During a scan this is an error, but `onDone` still runs when that scan ends.
    static void Scan(std::function<void()> onDone = {});

    static bool OnlyProject(const CodeModule& module);
    static bool OnlyProjectAndEngine(const CodeModule& module);

    /// In `Describe`: `AssemblyScanner::MarkProcessor<&ProcessType, &Filter>(type, "ProcessType", "Filter")`.
    template <void (*kProcess)(const TypeInfo&), bool (*kFilter)(const CodeModule&) = nullptr, class T>
    static void MarkProcessor(Type<T>& type, std::string_view name, std::string filterName = "") {
        // Calls by name copy their arguments, hence the pointers.
        if constexpr (kFilter != nullptr) {
            type.Function(filterName, +[](const CodeModule* module) { return kFilter(*module); });
        }
        type.Function(
                name, +[](const TypeInfo* scanned) { kProcess(*scanned); })
            .Annotate(ProcessTypeAttribute{filterName});
    }
};
