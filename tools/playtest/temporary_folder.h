/*
 * Makes a uniquely named folder and deletes it with its contents on destruction.
 */
#pragma once

#include <cstdlib>

#include "script.h"

/// Saves that last for one run.
class TemporaryFolder {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "kessa-playtest-XXXXXX") {
        // mkdtemp writes the real name over the X's in path.
        if (!mkdtemp(path.data())) {
            throw Failure("cannot make a temporary folder");
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path;
};
