/*
 * Keeps a queue of processors and shows them the registered types, one module after the other.
 * Register only adds to the queue; Scan empties it and runs it. The first scan makes two passes:
 * one for what is already queued together with a search for marked methods, and one for the
 * processors which that search found. The completion callbacks run at the very end, outside the
 * scan, so they may start another.
 */
#include "framework/services/debug/assembly_scanner.h"

#include "framework/core/extensions/reflection_extensions.h"

namespace {

constexpr const char* kEngineModule = "Engine";
constexpr const char* kProjectModule = "Game";

struct ScanParameters {
    std::string ToString() const { return "Process method " + name; }
    // An empty filter lets the module through.
    bool FilterOutAssembly(const CodeModule& module) const {
        return m_assemblyFilterOutOut && m_assemblyFilterOutOut(module);
    }

    AssemblyScanner::AssemblyFilterOutDelegate m_assemblyFilterOutOut;
    AssemblyScanner::ProcessTypeDelegate m_processType;
    std::string name;
};

// Constant initialization makes these lists usable before any dynamic initializer runs, so static
// code elsewhere can register without regard to the order of initialization.
constinit std::vector<ScanParameters> s_scanParameters;
constinit std::vector<ScanParameters> s_autoBuildParameters;
constinit std::vector<std::function<void()>> onScanDone;
constinit bool m_autoScanDone = false;
constinit bool scanning = false;

// The namespace alone decides: a type outside engine:: counts as part of the game module.
std::array<CodeModule, 2> Modules() {
    CodeModule engineModule{kEngineModule};
    CodeModule projectModule{kProjectModule};
    for (const TypeInfo* type : AllTypes()) {
        (type->FullName().starts_with("engine::") ? engineModule : projectModule).types.push_back(type);
    }
    return {engineModule, projectModule};
}

void FindMarkedProcessors(const TypeInfo& type) {
    using ReflectionExtensions::MakeDelegate;
    for (const MethodInfo& method : type.OwnMethods()) {
        const auto* marker = method.Annotation<AssemblyScanner::ProcessTypeAttribute>();
        // The marker is dereferenced below only after the delegate has tested as non-empty, so
        // this relies on a null method giving an empty delegate.
        const auto process = MakeDelegate<void(const TypeInfo*)>(marker ? &method : nullptr);
        if (!process) {
            continue;
        }
        const auto filter =
            MakeDelegate<bool(const CodeModule*)>(type.FindMethod(marker->assemblyFilterName));
        // Without a filter function the lambda returns false, and the processor sees both modules.
        // The entries go into their own list, which Scan adds to the queue after the search pass.
        s_autoBuildParameters.push_back(
            {[filter](const CodeModule& module) { return filter && filter(&module); },
             [process](const TypeInfo& scanned) { process(&scanned); }, type.Name() + "." + method.name});
    }
}

void Process(const ScanParameters& processor, const CodeModule& module) {
    if (processor.FilterOutAssembly(module)) {
        return;
    }
    for (const TypeInfo* type : module.types) {
        // Caught for each type, so a processor that fails on one type is logged and still gets the
        // rest.
        try {
            processor.m_processType(*type);
        } catch (const std::exception& error) {
            LogError(Format("{} on type {}:\n{}\n", processor.ToString(), type->Name(), error.what()));
        }
    }
}

void RunPass() {
    // Taken out first, so that a processor registered meanwhile waits for the next pass.
    const std::vector<ScanParameters> processors = std::exchange(s_scanParameters, {});
    for (const CodeModule& module : Modules()) {
        Guarded(nullptr, "Assembly " + module.name, [&] {
            // All processors go through the engine module before the first of them sees the game
            // module.
            for (const ScanParameters& processor : processors) {
                Process(processor, module);
            }
        });
    }
}

}  // namespace

void AssemblyScanner::Register(ProcessTypeDelegate processType, AssemblyFilterOutDelegate assemblyFilterOut,
                               std::string name) {
    s_scanParameters.push_back({std::move(assemblyFilterOut), std::move(processType), std::move(name)});
}

void AssemblyScanner::Register(ProcessTypeUserDataDelegate processTypeUserData, std::any userData,
                               AssemblyFilterOutDelegate assemblyFilterOut, std::string name) {
    // The closure holds its own copy of the user data, so the caller's may go away before the
    // scan.
    Register([=](const TypeInfo& type) { processTypeUserData(type, userData); }, std::move(assemblyFilterOut),
             std::move(name));
}

void AssemblyScanner::Scan(std::function<void()> onDone) {
    // Stored before the check below, so a request made during a scan is still answered when that
    // scan ends.
    if (onDone) {
        onScanDone.push_back(std::move(onDone));
    }
    if (std::exchange(scanning, true)) {
        LogError("Already scanning");
        return;
    }
    // The flag is set before the pass, so the search happens once per run. Processors queued
    // before the first scan run in this pass, beside the search, and not again in the second.
    if (!std::exchange(m_autoScanDone, true)) {
        Register(FindMarkedProcessors, {}, "AssemblyScanner.ProcessType");
        RunPass();
        std::ranges::move(std::exchange(s_autoBuildParameters, {}), std::back_inserter(s_scanParameters));
    }
    RunPass();
    // Cleared before the callbacks, otherwise a scan started by one of them would be refused. The
    // list is swapped out as well, so a callback can add to it without disturbing this loop.
    scanning = false;
    for (const std::function<void()>& callback : std::exchange(onScanDone, {})) {
        callback();
    }
}

bool AssemblyScanner::OnlyProject(const CodeModule& module) {
    // True means skip, so only the game module is left.
    return module.name != kProjectModule;
}

bool AssemblyScanner::OnlyProjectAndEngine(const CodeModule& module) {
    // For "Game" the first half is false and for "Engine" the second, so neither is skipped; a
    // module of another name would be.
    return OnlyProject(module) && module.name != kEngineModule;
}
