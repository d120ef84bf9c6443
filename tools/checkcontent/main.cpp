/*
 * Checks the shipped content, with any folders named on the command line laid over it, and prints
 * each distinct error once, then a summary. The exit code is 0 without errors and 1 otherwise, so
 * a script can act on it.
 */
#include <CLI/CLI.hpp>

#include <set>

#include "engine/core/log.h"
#include "engine/data/content_check.h"
#include "engine/data/content_files.h"

using namespace engine;

int main(int argc, char** argv) {
    CLI::App command("Loads every content file and reports each error with its place.", "checkcontent");
    std::vector<std::string> folders;
    command.add_option("DIR", folders, "Folders to lay over the shipped content")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(command, argc, argv);

    ContentFiles::AddShippedFolders();
    for (const std::string& folder : folders) {
        ContentFiles::AddFolder(folder);
    }

    // A mistake in a template is met again wherever the template is used.
    std::set<std::string> errors;
    // The log's own printing stops first; the listener then prints the errors itself, and it must
    // exist before the check runs to hear them.
    StopPrintingLog();
    const LogListener listener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error && errors.emplace(text).second) {
            std::puts(std::string(text).c_str());
        }
    });
    ContentCheck::Run();
    std::puts(Format("{} files, {} errors", ContentFiles::List().size(), errors.size()).c_str());
    return errors.empty() ? 0 : 1;
}
