/*
 * Runs the two bakes in turn from the command line. It returns 2 for a wrong number of arguments
 * and 1 when a bake throws, in which case a failure in the figures also skips the sounds.
 */
#include <iostream>

#include "figures/bake_figures.h"
#include "sounds/bake_sounds.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr
            << "usage: bake SOURCE_FOLDER OUTPUT_FOLDER\n"
               "Makes the generated content (figures, and sounds from the recipes below SOURCE_FOLDER).\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path output = argv[2];
    try {
        BakeFigures(output / "figures");
        BakeSounds(source / "sounds", output);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
